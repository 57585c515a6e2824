// The soak run: 1,000 Arcade games by the bot, headless, through the real drag path, with every
// landing checked against the board's invariants and saved as the game does. It reports the memory
// the process holds (resident set) after 10, 100 and 1,000 games; a long session must stay flat
// (goal: at most 5 MB more after 1,000 games than after 10). The data folder is a fresh temporary
// one, so the run never touches a player's files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/BoardContent.h"
#include "content/DialogTemplates.h"
#include "content/ThemeScene.h"
#include "engine/Device.h"
#include "engine/Harness.h"
#include "engine/LatestWriter.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "testsupport/ArcadeBot.h"

namespace {
namespace fs = std::filesystem;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_Soak(benchmark::State& state) {
    const int games = static_cast<int>(state.range(0));
    engine::Log::SetSink([](std::string_view, std::string_view) {});
    const fs::path shm = "/dev/shm";
    const fs::path folder =
        (fs::is_directory(shm) ? shm : fs::temp_directory_path()) / ("bp-soak-" + std::to_string(::getpid()));
    for (auto _ : state) {
        engine::files::BackgroundWriter().Finish();
        fs::remove_all(folder);
        engine::DataFolder::Set(folder);
        engine::Harness h;
        engine::StoredSettings::OpenFile(folder / "settings.sqlite");
        RegisterBoardContent();
        RegisterDialogContent();
        RegisterThemeScenes();
        const AutoplayReport report =
            RunAutoplay(h, games, 42, "SandTheme", [&state](int index, const AutoplayGame&) {
                const int played = index + 1;
                if (played == 10 || played == 100 || played == 1000)
                    state.counters["rss_mb_after_" + std::to_string(played)] = ResidentMegabytes();
            });
        if (report.error) state.SkipWithError(report.error->c_str());
        state.counters["placements"] = static_cast<double>(report.placements);
        state.counters["placements_per_second"] = report.PlacementsPerSecond();
        engine::StoredSettings::Close();
    }
    engine::files::BackgroundWriter().Finish();
    fs::remove_all(folder);
    engine::DataFolder::Set({});
    engine::Log::SetSink(nullptr);
    if (state.counters.count("rss_mb_after_10") && state.counters.count("rss_mb_after_1000"))
        state.counters["rss_growth_mb_10_to_1000"] =
            state.counters["rss_mb_after_1000"] - state.counters["rss_mb_after_10"];
}
BENCHMARK(BM_Soak)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
