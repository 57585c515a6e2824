/*
 * Scans the board once for each waiting piece and stops at the first fit, so the full cost is paid
 * only when the game is in fact over.
 */
#include "board/GameEndRule.h"

#include <string>

#include "board/WidgetData.h"
#include "engine/Log.h"

namespace {

bool FitsAnywhere(const BoardGrid& grid, ReservedCells reserved, const WidgetShape& shape) {
    for (size_t index = 0; index < grid.CellCount(); ++index) {
        if (CanCombine(grid, reserved, shape, grid.CellAt(index))) return true;
    }
    return false;
}

}  // namespace

bool CheckGameEnd(const BoardGrid& grid, ReservedCells reserved, std::span<const int32_t> waitingWidgetIds,
                  bool turnPowerUpActive) {
    if (waitingWidgetIds.empty()) return false;
    const WidgetData& data = WidgetData::Instance();
    for (const int32_t id : waitingWidgetIds) {
        // This test comes before the shape and turn lookups, so neither is asked about an id
        // outside 1 to kPieceCount.
        if (id < 1 || id > WidgetData::kPieceCount) {
            engine::Log::Warn("waiting piece has unknown id " + std::to_string(id) + "; it fits nowhere");
            continue;
        }
        if (FitsAnywhere(grid, reserved, data.Shape(id))) return false;
        if (!turnPowerUpActive) continue;
        // The chain of turns closes after at most four steps; the bound keeps a broken table finite.
        int32_t turned = WidgetData::TurnsTo(id);
        // The piece as it lies was tried above, so the walk starts at its first turn and stops on
        // coming back to id. A piece that turns into itself takes no steps.
        for (int step = 0; step < WidgetData::kPieceCount && turned != id; ++step) {
            if (FitsAnywhere(grid, reserved, data.Shape(turned))) return false;
            turned = WidgetData::TurnsTo(turned);
        }
    }
    return true;
}
