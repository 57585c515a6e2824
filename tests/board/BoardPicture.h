#pragma once
// Boards drawn as text for the board tests: one string per row from the top, '#' a full cell, any
// other character an empty one; rows not given stay empty. Cells are filled through the placement
// commit, so the counts are right from the start.
#include <ostream>
#include <string_view>
#include <vector>

#include "board/BoardGrid.h"
#include "board/PlacementRules.h"

inline BoardGrid Picture(GameModel model, const std::vector<std::string_view>& rows = {}) {
    BoardGrid grid(model);
    std::vector<CellCoord> full;
    int32_t r = 0;
    for (std::string_view row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (row[c] == '#') full.push_back({r, static_cast<int32_t>(c)});
        }
        ++r;
    }
    CommitPlacement(grid, full);
    return grid;
}

// Where blocks lie on a sound board: one on every full cell.
inline std::vector<CellCoord> FullCells(const BoardGrid& grid) {
    std::vector<CellCoord> full;
    for (size_t i = 0; i < grid.CellCount(); ++i) {
        if (grid.cells[i] == WoodType::Full) full.push_back(grid.CellAt(i));
    }
    return full;
}

// Readable failure messages for cells.
inline void PrintTo(const CellCoord& cell, std::ostream* out) {
    *out << "(" << cell.row << ", " << cell.column << ")";
}
