# A Debian package of what cmake/Install.cmake installs: `cpack --config build/release/CPackConfig.cmake`
# writes blockpuzzle_<version>_<arch>.deb, which apt installs with the libraries it needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME blockpuzzle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wooden block puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Drag pieces from the tray onto a 10 x 10 or 8 x 8 board; every full row and
column clears. Arcade, numbered levels and a daily shape-filling challenge.")
set(CPACK_PACKAGE_CONTACT "The Block Puzzle developers <maintainers@blockpuzzle.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries it links (SDL2 and its helpers, SQLite, Nettle) become dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
