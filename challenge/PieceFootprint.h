#pragma once
// Where a catalogue piece lies when it stands on a board cell. The game's fit test, the level file
// checks and the solver all call this, so a solution the solver finds is exactly a set of drops the
// game accepts: the piece's anchor (centre cell: row height / 2, column width / 2 of its shape, which
// may itself be an empty cell of the shape) lies on the given cell, and each filled shape cell (i, j)
// covers (row + i - centreY, column + j - centreX). No rotation: challenge pieces keep their shape.
#include <cstdint>
#include <vector>

namespace Level {

struct Cell {
    int32_t row = 0;
    int32_t column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The covered cells in the order the fit test visits them (shape rows top to bottom, columns left to
// right); empty for an id outside the catalogue (1-36). Cells may lie outside any board.
std::vector<Cell> PieceFootprint(int32_t id, Cell anchor);

}  // namespace Level
