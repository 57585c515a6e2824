#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace app {

std::variant<RunOptions, int> ParseCommandLine(int argc, char** argv) {
    RunOptions o;
    CLI::App cli{"Block Puzzle: a wooden block puzzle game."};
    bool headless = false, offscreen = false;
    uint64_t seed = 0;
    int frames = 0;
    double seconds = 0;
    cli.add_option("--data-dir", o.dataDir,
                   "Folder for stored settings and saves (default: the user data folder)");
    cli.add_option("--scene", o.scene, "Scene to start in, by name (default: Main)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random source, for a reproducible run");
    auto* headlessFlag =
        cli.add_flag("--headless", headless, "No SDL at all: virtual clock at 60 frames a second");
    auto* offscreenFlag = cli.add_flag("--offscreen", offscreen,
                                       "SDL offscreen video and dummy audio (screenshots without a display)");
    headlessFlag->excludes(offscreenFlag);
    auto* framesOption =
        cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::PositiveNumber);
    auto* secondsOption = cli.add_option("--seconds", seconds, "Stop after S seconds of frame time")
                              ->check(CLI::PositiveNumber);
    cli.add_option("--script", o.script, "Play a script of commands from FILE (- reads standard input)");
    auto* recordOption = cli.add_option(
        "--record", o.record, "Write the run's input to FILE as a script that --script replays exactly");
    int autoplay = 0;
    auto* autoplayOption =
        cli.add_option("--autoplay", autoplay,
                       "Play N Arcade games with the bot through the real drag path, checking the board "
                       "after every landing (with --headless; --scene picks the board, default SandTheme)")
            ->check(CLI::PositiveNumber);
    autoplayOption->needs(headlessFlag);
    cli.add_option("--platform", o.platform,
                   "The phone's platform layer: desktop (default; the store, analytics and ads stand in "
                   "on this machine) or none (every platform call gets its fallback)")
        ->check(CLI::IsMember({"desktop", "none"}));
    autoplayOption->excludes(recordOption);
    cli.add_flag("--log", o.log,
                 "Report the run's progress (drivers, time to first frame, frames) on standard error");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    o.mode = headless ? Mode::Headless : offscreen ? Mode::Offscreen : Mode::Window;
    if (*seedOption) o.seed = seed;
    if (*framesOption) o.frames = frames;
    if (*secondsOption) o.seconds = seconds;
    if (*autoplayOption) o.autoplay = autoplay;
    return o;
}

}  // namespace app
