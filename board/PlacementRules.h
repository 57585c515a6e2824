#pragma once
// The fit test and the commit of a placement, on plain board data.
//
// A piece stands on the board at the cell under its anchor cell; a filled shape cell (i, j) covers
// board cell (anchor.row + i - centreYIndex, anchor.column + j - centreXIndex). The anchor cell itself
// may be an empty cell of the shape, so its board cell need not be free.
//
// Cells reserved by a piece that is still sliding onto the board (accepted, not yet landed) do not
// fit: without this, two pieces dropped within the 0.1 s slide could both be accepted on the same
// cells, because the first one marks its cells full only when it lands.
#include <cstdint>
#include <span>
#include <vector>

#include "board/BoardGrid.h"
#include "board/WidgetData.h"

using ReservedCells = std::span<const CellCoord>;

// True exactly when every filled cell of shape, anchored at anchor, lies on an empty, unreserved
// board cell. When covered is given it is cleared and, on true, lists the covered cells in shape order
// (row by row, left to right). Never changes the board.
bool CanCombine(const BoardGrid& grid, ReservedCells reserved, const WidgetShape& shape, CellCoord anchor,
                std::vector<CellCoord>* covered = nullptr);

// Marks the covered cells full and counts them in their row and column. A cell that is outside the
// board or not empty any more (a stale list) is skipped with a warning, so the counts always equal the
// full cells. Returns the number of cells filled.
int32_t CommitPlacement(BoardGrid& grid, std::span<const CellCoord> covered);
