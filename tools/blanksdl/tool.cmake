target_link_libraries(blanksdl PRIVATE PkgConfig::SDL2)
