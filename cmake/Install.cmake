# What `cmake --install` puts where: the game and the level checker, the data folder, and
# what a desktop expects of a game (menu entry, icons, AppStream metainfo, manual pages).
# The installed program finds its data through the relative path below, so the tree can move.
include(GNUInstallDirs)

set(QUELLMARCH_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/quellmarch)
set(QUELLMARCH_INSTALL_DOC ${CMAKE_INSTALL_DATADIR}/doc/quellmarch)
# A reverse-domain name for the AppStream component. The project has no domain of its own
# yet: this one lies under the reserved ".example" top-level domain, and a packager with a
# real one sets both of these on the command line.
set(QUELLMARCH_APP_ID "example.quellmarch.Quellmarch" CACHE STRING "AppStream component id")
set(QUELLMARCH_HOMEPAGE "https://quellmarch.example/" CACHE STRING "Homepage in the AppStream metainfo")

file(RELATIVE_PATH QUELLMARCH_DATA_FROM_PROGRAM
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${QUELLMARCH_INSTALL_DATA})
configure_file(${CMAKE_SOURCE_DIR}/src/app/InstallLayout.h.in ${QUELLMARCH_GENERATED_DIR}/app/InstallLayout.h @ONLY)

set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
# The day the project's version was released: the metainfo, the manual pages and the
# changelog carry it. Move it on together with the version in the top CMakeLists.txt.
set(QUELLMARCH_RELEASE_DATE 2026-12-13)
set(QUELLMARCH_RELEASE_RFC2822 "Sun, 13 Dec 2026 12:00:00 +0000")

configure_file(${PACKAGING_DIR}/quellmarch.metainfo.xml.in
  ${PACKAGING_OUT}/english.metainfo.xml @ONLY)
# The installed metainfo carries every language's summary and description.
add_custom_command(OUTPUT ${PACKAGING_OUT}/${QUELLMARCH_APP_ID}.metainfo.xml
  COMMAND quellmarch-po metainfo ${CMAKE_SOURCE_DIR} ${PACKAGING_OUT}/english.metainfo.xml
          ${PACKAGING_OUT}/${QUELLMARCH_APP_ID}.metainfo.xml ${QUELLMARCH_CATALOGUES}
  DEPENDS quellmarch-po ${PACKAGING_OUT}/english.metainfo.xml ${QUELLMARCH_CATALOGUES}
  COMMENT "Writing the metainfo in every language"
  VERBATIM)
add_custom_target(metainfo_file ALL DEPENDS ${PACKAGING_OUT}/${QUELLMARCH_APP_ID}.metainfo.xml)
# The copyright file carries the text font's notice and licence from its Debian package.
set(FONT_PACKAGE_COPYRIGHT /usr/share/doc/fonts-averia-sans-gwf/copyright)
set(FONT_COPYRIGHT "the font's authors (see Data/fonts/vedozore-copyright.txt)")
set(FONT_LICENCE_TEXT " See Data/fonts/vedozore-OFL.txt.")
if(EXISTS ${FONT_PACKAGE_COPYRIGHT})
  file(READ ${FONT_PACKAGE_COPYRIGHT} font_notice)
  if(font_notice MATCHES "\nCopyright: ([^\n]*)")
    set(FONT_COPYRIGHT "${CMAKE_MATCH_1}")
  endif()
  # The stand-alone licence paragraph, without its first line: the text, already indented.
  if(font_notice MATCHES "\n\nLicense: SIL Open Font License\n(([^\n]+\n)+)")
    string(STRIP "${CMAKE_MATCH_1}" FONT_LICENCE_TEXT)
    set(FONT_LICENCE_TEXT " ${FONT_LICENCE_TEXT}")
  endif()
endif()
configure_file(${PACKAGING_DIR}/copyright.in ${PACKAGING_OUT}/copyright @ONLY)

# Manual pages and the changelog go compressed, without a time stamp, as Debian wants them.
set(PACKAGED_DOCS "")
foreach(page quellmarch.6 quellmarch-levelcheck.6 changelog)
  configure_file(${PACKAGING_DIR}/${page}.in ${PACKAGING_OUT}/${page} @ONLY)
  add_custom_command(OUTPUT ${PACKAGING_OUT}/${page}.gz
    COMMAND gzip -9nfk ${PACKAGING_OUT}/${page}
    DEPENDS ${PACKAGING_OUT}/${page}
    VERBATIM)
  list(APPEND PACKAGED_DOCS ${PACKAGING_OUT}/${page}.gz)
endforeach()

# The icons at every size the hicolor theme lists for applications, and the scalable emblem,
# drawn by the picture generator.
set(ICON_SIZES 16 32 48 64 128 256)
set(ICON_FILES ${PACKAGING_OUT}/icons/quellmarch.svg)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND ICON_FILES ${PACKAGING_OUT}/icons/quellmarch-${size}.png)
endforeach()
# The game's window shows the 64-pixel one: it travels in the data folder as Data/icon.png.
add_custom_command(OUTPUT ${ICON_FILES} ${QUELLMARCH_DATA_DIR}/icon.png
  COMMAND quellmarch-picgen --icons ${PACKAGING_OUT}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${PACKAGING_OUT}/icons/quellmarch-64.png ${QUELLMARCH_DATA_DIR}/icon.png
  DEPENDS quellmarch-picgen
  COMMENT "Drawing the game's icons"
  VERBATIM)
add_custom_target(packaging_files ALL DEPENDS ${ICON_FILES} ${QUELLMARCH_DATA_DIR}/icon.png ${PACKAGED_DOCS})
add_dependencies(quellmarch packaging_files)

install(TARGETS quellmarch quellmarch-levelcheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${QUELLMARCH_DATA_DIR} DESTINATION ${QUELLMARCH_INSTALL_DATA})
install(FILES ${QUELLMARCH_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_OUT}/${QUELLMARCH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS ICON_SIZES)
  install(FILES ${PACKAGING_OUT}/icons/quellmarch-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quellmarch.png)
endforeach()
install(FILES ${PACKAGING_OUT}/icons/quellmarch.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PACKAGING_OUT}/quellmarch.6.gz ${PACKAGING_OUT}/quellmarch-levelcheck.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PACKAGING_OUT}/copyright ${PACKAGING_OUT}/changelog.gz DESTINATION ${QUELLMARCH_INSTALL_DOC})
