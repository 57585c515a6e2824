// Placements per second of the Arcade bot, headless, through the real object model: every move is a
// press, a move and a release on the piece, stepped at 60 frames a second, with landings, clears,
// falling blocks, game ends, dialogs and retries. Target: 2,000 placements per second or more.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/BoardContent.h"
#include "content/DialogTemplates.h"
#include "content/ThemeScene.h"
#include "engine/Device.h"
#include "engine/Harness.h"
#include "engine/LatestWriter.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "screens/SceneNames.h"
#include "testsupport/ArcadeBot.h"

namespace {

void BM_ArcadeAutoplay(benchmark::State& state) {
    const int theme = static_cast<int>(state.range(0));
    engine::Log::SetSink([](std::string_view, std::string_view) {});
    int64_t placements = 0;
    // Every landing is saved as the game does; the saves go to a folder of the run's own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bp-autoplay-bench-" + std::to_string(::getpid()));
    engine::DataFolder::Set(folder);
    for (auto _ : state) {
        engine::Harness h;
        engine::StoredSettings::OpenInMemory();
        RegisterBoardContent();
        RegisterDialogContent();
        RegisterThemeScenes();
        const AutoplayReport report = RunAutoplay(h, 10, 42, SceneNames::kThemes[theme - 1]);
        if (report.error) state.SkipWithError(report.error->c_str());
        placements += report.placements;
    }
    engine::Log::SetSink(nullptr);
    engine::files::BackgroundWriter().Finish();
    std::filesystem::remove_all(folder);
    engine::DataFolder::Set({});
    state.counters["placements_per_second"] =
        benchmark::Counter(static_cast<double>(placements), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArcadeAutoplay)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
