# Fuzz targets need clang's libFuzzer. With BP_FUZZ on (the "fuzz" preset) everything is built with
# coverage instrumentation and the sanitizers, and one fuzzer binary is made per file in fuzz/.
option(BP_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
set(BP_FUZZING OFF)
if(BP_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "BP_FUZZ needs clang; configure with the fuzz preset")
    endif()
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
    check_cxx_source_compiles(
        "#include <cstdint>\n#include <cstddef>\nextern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }"
        BP_HAVE_LIBFUZZER)
    unset(CMAKE_REQUIRED_FLAGS)
    if(NOT BP_HAVE_LIBFUZZER)
        message(FATAL_ERROR "clang is here but libFuzzer is not (install libclang-rt-dev)")
    endif()
    set(BP_FUZZING ON)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
