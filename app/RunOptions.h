#pragma once
// What the command line asks of one run of the game.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

enum class Mode { Window, Offscreen, Headless };

struct RunOptions {
    Mode mode = Mode::Window;
    std::string dataDir;            // empty: the platform's data folder
    std::string scene = "Main";     // the first scene, by name
    std::optional<uint64_t> seed;   // the random source's seed; unset: from the clock
    std::optional<int> frames;      // stop after this many frames
    std::optional<double> seconds;  // stop after this much frame time
    std::string script;             // a script file, "-" for standard input, empty for none
    std::string record;             // write the run's input as a script to this file; empty: no
    bool log = false;               // the run's own progress lines on standard error
    std::optional<int> challenge;   // open this challenge level in the scene "Game"
    std::optional<int> autoplay;    // play this many games with the bot instead (headless)
    std::optional<int> level;       // play this numbered level (Levels mode) on its theme scene
    std::string platform;           // "desktop" or "none"; empty: the stored "Platform", else desktop
};

}  // namespace app
