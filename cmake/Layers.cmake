# The game's layers, lowest first. Each folder is one static library that links the library of the
# folder before it, so code in a folder may use every folder listed before it and none after it. A
# new source file in a listed folder needs no edit here (each folder is globbed); a new folder gets
# its place in this list.
#
# Two checks keep the rule: every library is linked whole into a small program of its own, with only
# the layers below it, so a call that runs back up fails to link (at build time); and the test
# Layers.IncludesRunDown fails on any include of a folder listed later, naming the file and line.
include(${CMAKE_CURRENT_LIST_DIR}/LayerList.cmake)

set(below bp_engine)
foreach(folder IN LISTS BP_LAYERS)
    string(REPLACE "/" "_" lib "bp_${folder}")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    add_library(${lib} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(${lib} PUBLIC ${below})

    add_executable(${lib}_layer_check ${CMAKE_SOURCE_DIR}/cmake/layer_check.cpp)
    target_link_libraries(${lib}_layer_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    set_target_properties(${lib}_layer_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer_checks)
    set(below ${lib})
endforeach()

target_link_libraries(bp_core PUBLIC PkgConfig::NETTLE nlohmann_json::nlohmann_json)
target_compile_definitions(bp_core PUBLIC BP_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets"
                                          BP_GENERATED_ASSETS="${BP_GENERATED_ASSETS}")

# The game without its test support: what the tools and fuzzers run.
add_library(bp_game INTERFACE)
target_link_libraries(bp_game INTERFACE bp_content)
