#pragma once
// The arcade board as plain data: the state of every cell in `allWood` order (row by row from the
// top, left to right) and the per-row and per-column counts of full cells. It knows its geometry but
// nothing of blocks, pieces or the screen; the board controller keeps one and changes it only through
// the rules (PlacementRules, LineClearing), which keep the counts equal to the full cells.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/GameModel.h"
#include "board/WoodTypes.h"
#include "engine/Math.h"

struct CellCoord {
    int32_t row = 0;
    int32_t column = 0;
    constexpr bool operator==(const CellCoord&) const = default;
};

struct BoardGrid {
    explicit BoardGrid(GameModel model);

    int32_t levelWidth = 10;
    int32_t burloWidth = 94;
    std::vector<WoodType> cells;               // entry row * levelWidth + column
    std::vector<int32_t> allRowBlockCount;     // full cells per row
    std::vector<int32_t> allColumnBlockCount;  // full cells per column

    bool Contains(CellCoord cell) const {
        return cell.row >= 0 && cell.row < levelWidth && cell.column >= 0 && cell.column < levelWidth;
    }
    size_t Index(CellCoord cell) const { return static_cast<size_t>(cell.row * levelWidth + cell.column); }
    CellCoord CellAt(size_t index) const {
        const auto i = static_cast<int32_t>(index);
        return {i / levelWidth, i % levelWidth};
    }
    size_t CellCount() const { return cells.size(); }
    // Cells outside the board read as Out, so callers need no bounds check of their own.
    WoodType TypeAt(CellCoord cell) const { return Contains(cell) ? cells[Index(cell)] : WoodType::Out; }

    // The cell's centre in the board rectangle's coordinates: the board is centred on the rectangle's
    // origin, row 0 at the top (largest y).
    engine::Vec2 CellCentre(CellCoord cell) const;

    // Every cell empty, every count 0: a new game on the same board.
    void Reset();
};
