// Reads the standard output of a run with --script - and checks that every line is one JSON dump
// (nothing else may reach standard output) and that the last one is in the expected scene.
//   blockpuzzle --headless --script - < script | bp_check_dump SCENE COUNT
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bp_check_dump SCENE COUNT < dumps\n");
        return 2;
    }
    const std::string scene = argv[1];
    const long expected = std::strtol(argv[2], nullptr, 10);
    long count = 0;
    nlohmann::json last;
    for (std::string line; std::getline(std::cin, line);) {
        ++count;
        last = nlohmann::json::parse(line, nullptr, false);
        if (last.is_discarded() || !last.is_object() || !last.contains("scene") || !last.contains("texts")) {
            std::printf("FAIL line %ld is not a dump: %s\n", count, line.c_str());
            return 1;
        }
    }
    if (count != expected) {
        std::printf("FAIL %ld dumps, expected %ld\n", count, expected);
        return 1;
    }
    if (last["scene"] != scene) {
        std::printf("FAIL the last dump is in scene %s, expected %s\n", last["scene"].dump().c_str(),
                    scene.c_str());
        return 1;
    }
    std::printf("ok %ld dumps, last in %s\n", count, scene.c_str());
    return 0;
}
