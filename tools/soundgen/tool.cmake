# soundgen writes the sound effects and music loops into the build's assets folder as part of
# `game_assets` (defined by artgen's rules, which are read first).
set(BP_SOUND_STAMP ${CMAKE_BINARY_DIR}/soundgen.stamp)
add_custom_command(
    OUTPUT ${BP_SOUND_STAMP}
    COMMAND soundgen --out ${BP_GENERATED_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E touch ${BP_SOUND_STAMP}
    DEPENDS soundgen
    COMMENT "Synthesising the game's sounds"
    VERBATIM)
add_custom_target(game_sounds DEPENDS ${BP_SOUND_STAMP})
add_dependencies(game_assets game_sounds)
