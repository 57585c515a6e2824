// Solving all 51 committed challenge levels (guide included) to the proof of uniqueness: the search
// runs on after the first solution until it has ruled out a second. Goal: well under 5 s together.
#include <benchmark/benchmark.h>

#include <vector>

#include "challenge/LevelFile.h"
#include "challenge/LevelSequence.h"
#include "challenge/LevelSolver.h"

namespace {

std::vector<Level::Level> CommittedLevels() {
    std::vector<Level::Level> levels;
    for (int32_t id = 0; id <= Level::kDailyLevelCount; ++id) {
        Level::LevelRead read = Level::LevelFile::Load(BP_SOURCE_ASSETS, id);
        if (read.level) levels.push_back(std::move(*read.level));
    }
    return levels;
}

void BM_SolveAllCommittedLevels(benchmark::State& state) {
    const std::vector<Level::Level> levels = CommittedLevels();
    if (levels.size() != static_cast<size_t>(Level::kDailyLevelCount + 1)) {
        state.SkipWithError("the committed level files do not all load");
        return;
    }
    int64_t nodes = 0;
    for (auto _ : state) {
        nodes = 0;
        for (const Level::Level& level : levels) {
            const Level::SolveResult result = Level::LevelSolver::Solve(level, 2);
            benchmark::DoNotOptimize(result.solutions);
            nodes += result.nodes;
        }
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_SolveAllCommittedLevels)->Unit(benchmark::kMillisecond);

// The hardest daily level alone, where the search does the most.
void BM_SolveLastLevel(benchmark::State& state) {
    const Level::LevelRead read = Level::LevelFile::Load(BP_SOURCE_ASSETS, Level::kDailyLevelCount);
    if (!read.level) {
        state.SkipWithError(read.error.c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Level::LevelSolver::Solve(*read.level, 2).solutions);
}
BENCHMARK(BM_SolveLastLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
