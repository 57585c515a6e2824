# artgen renders the procedural pictures into the build's assets folder; `game_assets` gathers every
# generated asset (pictures here, sounds from soundgen) so the game can depend on one target.
find_package(Threads REQUIRED)
target_link_libraries(artgen PRIVATE bp_sdl Threads::Threads)

set(BP_ART_STAMP ${CMAKE_BINARY_DIR}/artgen.stamp)
add_custom_command(
    OUTPUT ${BP_ART_STAMP}
    COMMAND artgen --out ${BP_GENERATED_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E touch ${BP_ART_STAMP}
    DEPENDS artgen
    COMMENT "Rendering the game's pictures"
    VERBATIM)

# The fonts: the bold and regular faces of one Debian font package, copied next to the generated
# assets at configure time, so they are there even for a build that skips the generators.
foreach(face IN ITEMS Bold Regular)
    find_file(BP_FONT_${face} Comfortaa-${face}.ttf
              PATHS /usr/share/fonts/truetype/comfortaa /usr/share/fonts/truetype /usr/share/fonts
              NO_DEFAULT_PATH)
    if(NOT BP_FONT_${face})
        message(FATAL_ERROR "The game's font Comfortaa-${face}.ttf was not found under /usr/share/fonts. "
                            "Install the Debian package fonts-comfortaa (scripts/setup.sh does) and configure again.")
    endif()
    file(COPY ${BP_FONT_${face}} DESTINATION ${BP_GENERATED_ASSETS}/Fonts)
endforeach()

add_custom_target(game_assets ALL DEPENDS ${BP_ART_STAMP})
