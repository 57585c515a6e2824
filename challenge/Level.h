#pragma once
// The challenge level record: the figure and the pieces with their solution places, exactly as a level
// file holds them. Plain data; LevelFile reads and writes it, LevelValidation says whether it can be
// played, LevelSolver counts its solutions.
#include <cstdint>
#include <vector>

namespace Level {

using IntRows = std::vector<std::vector<int32_t>>;

struct Level {
    // Row by row from the top; [r][c] is a cell code (see below).
    IntRows allWoodPosition;
    // Three rows of equal length, one column per piece: [0][i] catalogue id, [1][i] row and [2][i]
    // column of the cell on which the piece's centre cell lies in the solution.
    IntRows allWidget;
};

// Cell codes. Any code other than the first two is outside the figure; we write kOutCode for it.
inline constexpr int32_t kEmptyCode = 0;   // a figure cell a piece must cover
inline constexpr int32_t kBlockCode = -1;  // a fixed, already occupied figure cell
inline constexpr int32_t kOutCode = 1;

// The board is at most 8 x 8: the cell picture index (row * 8 + column) and the board container hold
// no more, and it lets the solver keep a whole board in one 64-bit mask.
inline constexpr int32_t kMaxBoardSide = 8;
// The tray has eight places and always lays out the first four.
inline constexpr int32_t kMinPieces = 4;
inline constexpr int32_t kMaxPieces = 8;

}  // namespace Level
