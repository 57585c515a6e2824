# The installed game: `cmake --install` into a fresh prefix, then the game run from / finds its
# assets from its binary alone; the menu entry and the metainfo pass their validators; CPack's
# .deb holds the game and names the libraries it needs.
add_test(NAME e2e.InstalledGameRunsFromAnyFolder
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_check.sh ${CMAKE_BINARY_DIR}
         WORKING_DIRECTORY ${BP_E2E_DIR})
add_test(NAME e2e.DesktopEntryAndMetainfoValidate
         COMMAND bash -c "command -v desktop-file-validate > /dev/null && command -v appstreamcli > /dev/null || exit 77
                          set -euo pipefail
                          desktop-file-validate '${CMAKE_SOURCE_DIR}/packaging/org.blockpuzzle.BlockPuzzle.desktop'
                          appstreamcli validate --no-net '${CMAKE_SOURCE_DIR}/packaging/org.blockpuzzle.BlockPuzzle.metainfo.xml'")
add_test(NAME e2e.DebianPackage
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/deb_check.sh ${CMAKE_BINARY_DIR}
         WORKING_DIRECTORY ${BP_E2E_DIR})
set_tests_properties(e2e.InstalledGameRunsFromAnyFolder e2e.DesktopEntryAndMetainfoValidate e2e.DebianPackage
                     PROPERTIES FIXTURES_REQUIRED bp_e2e_built TIMEOUT 300 SKIP_RETURN_CODE 77)
