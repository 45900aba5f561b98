# `cpack -G DEB` (scripts/package): a Debian package of the installed tree. Its dependencies
# come from the shared libraries the programs link (dpkg-shlibdeps), so it asks for exactly
# the libraries of the system it was built on.
set(CPACK_PACKAGE_NAME quellmarch)
set(CPACK_PACKAGE_VENDOR "The Quellmarch developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-3 puzzle game with fifty levels")
# Lines of the long description stay under 80 characters for a terminal's package tools.
set(CPACK_PACKAGE_DESCRIPTION "Swap neighbouring gems to line up three or more of a colour; the bricks
under cleared gems crumble. Break every brick layer to win a level, free
the little creatures trapped in gems, use seven bonus items, and travel a
campaign of fifty levels in ten chapters with a map, a story book and hints.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quellmarch)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME "quellmarch_${PROJECT_VERSION}")
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quellmarch developers <maintainers@quellmarch.example>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUELLMARCH_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system and libepoxy open OpenGL at run time, out of dpkg-shlibdeps' sight:
# without libgl1 (and the Mesa drivers it brings) a system with no desktop yet opens no window.
# The game's text font lacks some letters of the languages it speaks (Polish ą ę ś ż): they
# are drawn from DejaVu Sans Bold, which the program opens from fonts-dejavu-core.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebianStage.cmake)
set(CPACK_QUELLMARCH_LINTIAN_OVERRIDES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides)
# Folders 0755 and files 0644 (programs 0755) whatever the build machine's umask was.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
