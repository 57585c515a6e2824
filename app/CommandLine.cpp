/*
 * Turns argv into a RunOptions with CLI11. The checks, needs and excludes are declared first and
 * run inside cli.parse; the results that need converting or a test of presence are copied from
 * locals only after the parse has succeeded. Seed and seconds stay text through the parse, so
 * their checks see the argument exactly as written. Help and errors both leave through the
 * exception, with an exit code in place of the options.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>

namespace app {
namespace {

// A script is a few hundred short lines; a file this large is a mistake (or a device), not a script.
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;

// The seed as written: a decimal number of 0 to 2^64 - 1, nothing more (no sign, no wrap-around).
std::string CheckSeed(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit and still reports success: "12x"
    // gives 12 with at on the x, so only at == end shows that the whole text was the number.
    // 18446744073709551616, one past the largest value, comes back as an out-of-range error.
    if (text.empty() || error != std::errc() || at != end)
        return "takes a whole number from 0 to 18446744073709551615, not \"" + text + "\"";
    return "";
}

std::string CheckSeconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars also reads "inf" and "nan" as numbers, and a run bounded by either would never
    // reach its end; hence isfinite beside the test for above 0.
    if (text.empty() || error != std::errc() || at != end || !std::isfinite(value) || value <= 0)
        return "takes a number of seconds above 0, not \"" + text + "\"";
    return "";
}

std::string CheckScript(const std::string& path) {
    if (path == "-") return "";
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // The error_code form of status does not throw. A status it could not determine counts as not
    // existing, so that case gets this message too.
    if (!fs::exists(status)) return "there is no file \"" + path + "\"";
    if (fs::is_directory(status)) return "\"" + path + "\" is a folder, not a script file";
    if (!fs::is_regular_file(status)) return "\"" + path + "\" is not a regular file";
    // On failure file_size returns the largest uintmax_t, which is over the limit, so a file whose
    // size cannot be read is refused here as well. A file of exactly 16777216 bytes passes.
    if (fs::file_size(path, ec) > kMaxScriptBytes)
        return "\"" + path + "\" is larger than 16 MB; a script is a short text file";
    return "";
}

// RunGame takes an empty dataDir to mean that the flag was not given, so an empty argument has to
// be stopped here.
std::string CheckNotEmpty(const std::string& text) {
    return text.empty() ? "takes a folder name; an empty one would silently mean the default folder" : "";
}

}  // namespace

std::variant<RunOptions, int> ParseCommandLine(int argc, char** argv) {
    RunOptions o;
    CLI::App cli{"Block Puzzle: a wooden block puzzle game."};
    bool headless = false, offscreen = false;
    std::string seed, seconds;
    int frames = 0;
    cli.add_option("--data-dir", o.dataDir,
                   "Folder for stored settings and saves (default: the user data folder)")
        ->check(CLI::Validator(CheckNotEmpty, "FOLDER"));
    auto* sceneOption = cli.add_option("--scene", o.scene, "Scene to start in, by name (default: Main)");
    int challenge = 0;
    auto* challengeOption =
        cli.add_option("--challenge", challenge,
                       "Open challenge level N (0 the guide, 1-50) directly, leaving the stored progress")
            ->check(CLI::Range(0, 50));
    // --challenge puts its own scene into the options and --level has RunGame derive one, so a
    // --scene beside either would be overwritten. Naming both is an error instead.
    challengeOption->excludes(sceneOption);
    int level = 0;
    auto* levelOption =
        cli.add_option("--level", level,
                       "Play level N (1-56) of the Levels mode directly on its theme scene; the stored "
                       "progress is left as it is")
            ->check(CLI::Range(1, 56));
    levelOption->excludes(sceneOption);
    levelOption->excludes(challengeOption);
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the random source (0 to 2^64 - 1), for a reproducible run")
            ->check(CLI::Validator(CheckSeed, "N"));
    auto* headlessFlag =
        cli.add_flag("--headless", headless, "No SDL at all: virtual clock at 60 frames a second");
    auto* offscreenFlag = cli.add_flag("--offscreen", offscreen,
                                       "SDL offscreen video and dummy audio (screenshots without a display)");
    headlessFlag->excludes(offscreenFlag);
    auto* framesOption =
        cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::Range(1, INT_MAX));
    auto* secondsOption = cli.add_option("--seconds", seconds, "Stop after S seconds of frame time")
                              ->check(CLI::Validator(CheckSeconds, "S"));
    cli.add_option("--script", o.script, "Play a script of commands from FILE (- reads standard input)")
        ->check(CLI::Validator(CheckScript, "FILE"));
    auto* recordOption = cli.add_option(
        "--record", o.record, "Write the run's input to FILE as a script that --script replays exactly");
    int autoplay = 0;
    auto* autoplayOption =
        cli.add_option("--autoplay", autoplay,
                       "Play N games with the bot through the real drag path, checking the board after "
                       "every landing (with --headless): Arcade on --scene (default SandTheme), or level "
                       "--level N, reporting each game won or lost and the win rate")
            ->check(CLI::Range(1, INT_MAX));
    // One-way: --autoplay without --headless is refused, while --headless alone is fine.
    autoplayOption->needs(headlessFlag);
    cli.add_option("--platform", o.platform,
                   "The phone's platform layer: desktop (default; the store, analytics and ads stand in "
                   "on this machine) or none (every platform call gets its fallback)")
        ->check(CLI::IsMember({"desktop", "none"}));
    // RunGame returns from the bot's run before it creates the recorder, so the file would never
    // be written.
    autoplayOption->excludes(recordOption);
    cli.add_flag("--log", o.log,
                 "Report the run's progress (drivers, time to first frame, frames) on standard error");
    // One line a person can act on, with the way to the full list.
    cli.failure_message(
        [](const CLI::App*, const CLI::Error& e) { return std::string(e.what()) + " (see --help)\n"; });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here too, as CLI11 throws for it. exit prints the help and returns 0, or
        // prints the failure message and returns a nonzero code.
        return cli.exit(e);
    }
    o.mode = headless ? Mode::Headless : offscreen ? Mode::Offscreen : Mode::Window;
    // CheckSeed has accepted the text by now, so the conversion cannot fail. Without the flag the
    // optional stays empty, which differs from seed 0: RunGame then uses the clock, and the bot's
    // run uses 1.
    if (*seedOption) o.seed = std::stoull(seed);
    if (*framesOption) o.frames = frames;
    if (*secondsOption) o.seconds = std::stod(seconds);
    if (*autoplayOption) o.autoplay = autoplay;
    if (*levelOption) o.level = level;
    // Asks whether the option was given, not whether the number is nonzero, because 0 is a valid
    // level here.
    if (*challengeOption) {
        o.challenge = challenge;
        o.scene = "Game";
    }
    return o;
}

}  // namespace app
