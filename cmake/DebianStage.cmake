# Runs in CPack's staging folder before the Debian package is made from it. Debian keeps
# games' programs in /usr/games: they move there from /usr/bin. Both lie one folder below
# /usr, so the programs still find /usr/share/quellmarch at the same relative path.
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT IS_DIRECTORY "${stage}/usr/bin")
  message(FATAL_ERROR "no usr/bin in the staging folder ${stage}")
endif()
file(RENAME "${stage}/usr/bin" "${stage}/usr/games")
# Two warnings about the game's text font that do not apply: see the file itself.
file(MAKE_DIRECTORY "${stage}/usr/share/lintian/overrides")
file(COPY_FILE "${CPACK_QUELLMARCH_LINTIAN_OVERRIDES}" "${stage}/usr/share/lintian/overrides/quellmarch")
