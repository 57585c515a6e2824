/*
 * Picks the blocks a power-up breaks by testing each block's cell against the tapped one, and
 * empties single cells while keeping the line counts in step.
 */
#include "board/PowerUpRules.h"

#include <cstdlib>

bool PowerUpBreaks(PowerUp powerUp, CellCoord tapped, CellCoord cell) {
    switch (powerUp) {
        case PowerUp::Hammer:
            return cell == tapped;
        case PowerUp::Direction:
            return cell.row == tapped.row || cell.column == tapped.column;
        case PowerUp::Bomb:
            // Diagonals count too: a tap at (0, 0) reaches (1, 1) but not (0, 2).
            return std::abs(cell.row - tapped.row) <= 1 && std::abs(cell.column - tapped.column) <= 1;
    }
    return false;
}

std::vector<size_t> PowerUpTargets(PowerUp powerUp, CellCoord tapped, std::span<const CellCoord> blocks) {
    std::vector<size_t> targets;
    for (size_t i = 0; i < blocks.size(); ++i)
        if (PowerUpBreaks(powerUp, tapped, blocks[i])) targets.push_back(i);
    return targets;
}

// Releasing the same cell twice is harmless: the second call finds it no longer Full and leaves
// the counts alone.
void ReleaseCell(BoardGrid& grid, CellCoord cell) {
    if (grid.TypeAt(cell) != WoodType::Full) return;
    grid.cells[grid.Index(cell)] = WoodType::Empty;
    int32_t& row = grid.allRowBlockCount[static_cast<size_t>(cell.row)];
    int32_t& column = grid.allColumnBlockCount[static_cast<size_t>(cell.column)];
    if (row > 0) --row;
    if (column > 0) --column;
}
