// Placements per second of the Arcade bot, headless, through the real object model: every move is a
// press, a move and a release on the piece, stepped at 60 frames a second, with landings, clears,
// falling blocks, game ends, dialogs and retries. Target: 2,000 placements per second or more.
#include <benchmark/benchmark.h>

#include "content/BoardContent.h"
#include "content/DialogTemplates.h"
#include "content/ThemeScene.h"
#include "engine/Harness.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StoredSettings.h"
#include "testsupport/ArcadeBot.h"

namespace {

void BM_ArcadeAutoplay(benchmark::State& state) {
    const int theme = static_cast<int>(state.range(0));
    engine::Log::SetSink([](std::string_view, std::string_view) {});
    int64_t placements = 0;
    for (auto _ : state) {
        engine::Harness h;
        engine::StoredSettings::OpenInMemory();
        RegisterBoardContent();
        RegisterDialogContent();
        RegisterThemeScenes();
        const AutoplayReport report = RunAutoplay(h, 10, 42, kThemeSceneNames[theme - 1]);
        if (report.error) state.SkipWithError(report.error->c_str());
        placements += report.placements;
    }
    engine::Log::SetSink(nullptr);
    state.counters["placements_per_second"] =
        benchmark::Counter(static_cast<double>(placements), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArcadeAutoplay)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
