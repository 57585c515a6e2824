#pragma once
// What a power-up breaks, as plain values: given the tapped block's cell and the cells of the blocks
// on the board (in the board's order), the positions of the blocks it breaks, in that same order.
// The hammer takes the tapped block, the direction power its whole row and column (the tapped block
// once), the bomb the 3 x 3 square around it, which the board's edges clip.
//
// Releasing a broken block's cell empties it and takes it off its row's and column's counts; a cell
// that is not full is left alone, so a count can never fall below what the board holds.
#include <cstddef>
#include <span>
#include <vector>

#include "board/BoardGrid.h"
#include "economy/PowerUp.h"

bool PowerUpBreaks(PowerUp powerUp, CellCoord tapped, CellCoord cell);
std::vector<size_t> PowerUpTargets(PowerUp powerUp, CellCoord tapped, std::span<const CellCoord> blocks);
void ReleaseCell(BoardGrid& grid, CellCoord cell);
