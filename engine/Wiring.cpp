#include "engine/Wiring.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace engine::Wiring {
namespace {

#ifdef NDEBUG
bool stop = false;
#else
bool stop = true;
#endif

}  // namespace

void Mistake(std::string_view what, std::string_view fix) {
    const std::string line = "wiring mistake: " + std::string(what) + " (fix: " + std::string(fix) + ")";
    if (stop) {
        // Straight to standard error: a test's log capture must not swallow why the run stopped.
        std::fprintf(stderr, "%s\n", line.c_str());
        std::abort();
    }
    Log::Error(line);
}

void StopOnMistakes(bool on) {
    stop = on;
}

bool StopsOnMistakes() {
    return stop;
}

}  // namespace engine::Wiring
