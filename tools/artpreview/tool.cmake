# The preview draws with SDL, SDL_image and SDL_ttf, like the game's backend.
target_link_libraries(artpreview PRIVATE PkgConfig::SDL2)
target_compile_definitions(artpreview PRIVATE BP_ART_TABLE="${CMAKE_SOURCE_DIR}/assets/ART.md")
