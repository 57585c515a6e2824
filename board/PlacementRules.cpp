/*
 * Tests a placement and writes it to the board in two separate steps. CanCombine only reads the
 * grid and can list the covered cells; CommitPlacement takes such a list, possibly later, and so
 * checks each cell again before marking it.
 */
#include "board/PlacementRules.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace {

bool IsReserved(ReservedCells reserved, CellCoord cell) {
    return std::find(reserved.begin(), reserved.end(), cell) != reserved.end();
}

}  // namespace

// On a refusal covered may hold the cells accepted before the failing one, so read it only after
// true.
bool CanCombine(const BoardGrid& grid, ReservedCells reserved, const WidgetShape& shape, CellCoord anchor,
                std::vector<CellCoord>* covered) {
    if (covered) covered->clear();
    const ShapeGeometry geometry(shape);
    for (size_t i = 0; i < shape.size(); ++i) {
        for (size_t j = 0; j < shape[i].size(); ++j) {
            if (shape[i][j] == 0) continue;
            // With centreY 1 and the anchor in row 4, shape row 0 lands on board row 3.
            const CellCoord cell{anchor.row + static_cast<int32_t>(i) - geometry.centreY,
                                 anchor.column + static_cast<int32_t>(j) - geometry.centreX};
            // A cell over the edge reads as Out, so one test refuses both a taken and a missing cell.
            if (grid.TypeAt(cell) != WoodType::Empty || IsReserved(reserved, cell)) return false;
            if (covered) covered->push_back(cell);
        }
    }
    return true;
}

int32_t CommitPlacement(BoardGrid& grid, std::span<const CellCoord> covered) {
    int32_t filled = 0;
    for (const CellCoord cell : covered) {
        if (grid.TypeAt(cell) != WoodType::Empty) {
            engine::Log::Warn("placement skips cell (" + std::to_string(cell.row) + ", " +
                              std::to_string(cell.column) + "): it is outside the board or already taken");
            continue;
        }
        // The Empty test above proves the cell is on the board, so the indexing holds. A cell
        // listed twice is already Full the second time and is not counted again.
        grid.cells[grid.Index(cell)] = WoodType::Full;
        ++grid.allRowBlockCount[static_cast<size_t>(cell.row)];
        ++grid.allColumnBlockCount[static_cast<size_t>(cell.column)];
        ++filled;
    }
    return filled;
}
