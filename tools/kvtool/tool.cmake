# The tool must read what it writes (the game's loader is checked by its own tests).
enable_testing()  # tools/ is added before the top level turns testing on
add_test(NAME kvtool.RoundTrip COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/kvtool/roundtrip.sh $<TARGET_FILE:kvtool>)
