#pragma once
// Consistency checks of the arcade board between placements, for bots and debug runs that check the
// board after every landing. Each check has a stable name, so a failing run can be sorted by cause;
// the detail says where the board went wrong.
#include <optional>
#include <span>
#include <string>

#include "board/BoardGrid.h"

struct BrokenInvariant {
    std::string name;    // one of the names below
    std::string detail;  // the first offending row, column or cell
};

namespace BoardInvariant {
inline constexpr const char* kShape = "board shape";            // cell and count lists sized for the board
inline constexpr const char* kCellState = "arcade cell state";  // arcade cells are only Empty or Full
inline constexpr const char* kBlockOnFullCell = "block on full cell";  // every block lies on a Full cell
inline constexpr const char* kOneBlockPerCell = "one block per cell";
inline constexpr const char* kFullCellHasBlock = "full cell has block";
inline constexpr const char* kRowCount = "row count";        // allRowBlockCount[r] = Full cells of row r
inline constexpr const char* kColumnCount = "column count";  // likewise for columns
inline constexpr const char* kNoFullLine = "no full line";   // full lines are cleared in the same step
}  // namespace BoardInvariant

// The first broken invariant, checked in the order declared above, or none when the board is sound.
// blockCells: where each block of `allBlock` lies.
std::optional<BrokenInvariant> CheckBoardInvariants(const BoardGrid& grid,
                                                    std::span<const CellCoord> blockCells);
