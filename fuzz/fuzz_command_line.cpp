// Any argument list, split at NUL bytes, through the game's command-line parser: it either gives
// options within their ranges or an exit status, and never throws or crashes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"blockpuzzle"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const auto parsed = app::ParseCommandLine(static_cast<int>(words.size()), argv.data());
    if (const auto* options = std::get_if<app::RunOptions>(&parsed)) {
        if (options->seconds && !(std::isfinite(*options->seconds) && *options->seconds > 0)) std::abort();
        if (options->frames && *options->frames < 1) std::abort();
        if (options->autoplay && *options->autoplay < 1) std::abort();
    }
    return 0;
}
