// The two board rules that run most often: the game-end test after every landing and tray change,
// and the preview search on every pointer move while a piece is dragged.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "board/BoardGrid.h"
#include "board/CellSearch.h"
#include "board/GameEndRule.h"
#include "board/PlacementRules.h"
#include "board/WidgetData.h"

namespace {

// Every other cell full: no piece larger than one block fits, so the game-end test has to try every
// cell for every waiting piece before it can answer.
BoardGrid BusyBoard(GameModel model) {
    BoardGrid grid(model);
    std::vector<CellCoord> full;
    for (size_t i = 0; i < grid.CellCount(); ++i) {
        const CellCoord cell = grid.CellAt(i);
        if ((cell.row + cell.column) % 2 == 0) full.push_back(cell);
    }
    CommitPlacement(grid, full);
    return grid;
}

void BM_GameEndOnBusyBoard(benchmark::State& state) {
    const BoardGrid grid = BusyBoard(state.range(0) == 10 ? GameModel::Ten : GameModel::Eight);
    const std::vector<int32_t> tray = {19, 15, 9};  // none fits: the full scan
    const std::vector<CellCoord> sliding = {{0, 1}, {1, 0}};
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckGameEnd(grid, sliding, tray, false));
}
BENCHMARK(BM_GameEndOnBusyBoard)->Arg(10)->Arg(8);

// Preview search in the worst case (the piece is off the board, every cell is measured) and in the
// common case (over the middle of the board), followed by the fit test the preview makes there.
void BM_PreviewSearch(benchmark::State& state) {
    const BoardGrid grid = BusyBoard(GameModel::Ten);
    const bool offBoard = state.range(0) == 1;
    const engine::Vec2 position =
        offBoard ? engine::Vec2{0, -900} : grid.CellCentre({5, 4}) + engine::Vec2{20, 10};
    const WidgetShape& shape = WidgetData::Instance().Shape(1);
    std::vector<CellCoord> covered;
    for (auto _ : state) {
        const std::optional<CellCoord> cell = FindPreviewWood(grid, position, {});
        if (cell) benchmark::DoNotOptimize(CanCombine(grid, {}, shape, *cell, &covered));
        benchmark::DoNotOptimize(cell);
    }
}
BENCHMARK(BM_PreviewSearch)->ArgName("offBoard")->Arg(0)->Arg(1);

}  // namespace
