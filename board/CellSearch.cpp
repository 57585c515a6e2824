#include "board/CellSearch.h"

namespace {

float DistanceToCell(const BoardGrid& grid, CellCoord cell, engine::Vec2 position,
                     engine::Vec2 boardPosition) {
    return engine::Vec2::Distance(grid.CellCentre(cell) + boardPosition, position);
}

}  // namespace

std::optional<CellCoord> GetHintWood(const BoardGrid& grid, ReservedCells reserved, const WidgetShape& shape,
                                     engine::Vec2 position, engine::Vec2 boardPosition) {
    std::optional<CellCoord> lastFitting;
    for (size_t index = 0; index < grid.CellCount(); ++index) {
        const CellCoord cell = grid.CellAt(index);
        const float d = DistanceToCell(grid, cell, position, boardPosition);
        if (d < CellSearch::kLandingSnapRadius) return cell;
        // Candidates are tried in visiting order and the last fit wins, so testing each one as it is
        // visited gives the same answer without keeping a list. A snap cell later on still overrides it.
        if (d < CellSearch::kLandingReachRadius && CanCombine(grid, reserved, shape, cell))
            lastFitting = cell;
    }
    return lastFitting;
}

std::optional<CellCoord> FindPreviewWood(const BoardGrid& grid, engine::Vec2 position,
                                         engine::Vec2 boardPosition) {
    for (size_t index = 0; index < grid.CellCount(); ++index) {
        const CellCoord cell = grid.CellAt(index);
        if (DistanceToCell(grid, cell, position, boardPosition) < CellSearch::kPreviewRadius) return cell;
    }
    return std::nullopt;
}
