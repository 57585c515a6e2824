# Installing the game like a desktop application: the binary, its assets (committed and generated),
# the menu entry, the icons, the AppStream metainfo and the man page, under the prefix. The game
# finds its assets from its binary (../share/blockpuzzle/assets), so it runs from any folder.
include(GNUInstallDirs)
set(BP_APP_ID org.blockpuzzle.BlockPuzzle)
set(BP_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS blockpuzzle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/blockpuzzle/assets
        PATTERN "*.md" EXCLUDE)
install(DIRECTORY ${BP_GENERATED_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/blockpuzzle/assets)

install(FILES ${BP_PACKAGING}/${BP_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BP_PACKAGING}/${BP_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BP_PACKAGING}/blockpuzzle.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${BP_PACKAGING}/${BP_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The fixed-size icons are drawn from the scalable one at build time.
find_program(BP_RSVG_CONVERT rsvg-convert REQUIRED)
set(BP_ICONS)
foreach(size IN ITEMS 48 128 256)
    set(icon ${CMAKE_BINARY_DIR}/icons/${size}/${BP_APP_ID}.png)
    add_custom_command(OUTPUT ${icon}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
                       COMMAND ${BP_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${BP_PACKAGING}/${BP_APP_ID}.svg
                       DEPENDS ${BP_PACKAGING}/${BP_APP_ID}.svg
                       COMMENT "Drawing the ${size} px icon")
    list(APPEND BP_ICONS ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(app_icons ALL DEPENDS ${BP_ICONS})
