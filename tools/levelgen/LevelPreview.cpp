/*
 * Renders the board's cell codes as characters, stamps each piece's footprint over a copy, and
 * joins both grids row by row above a legend of piece ids.
 */
#include "LevelPreview.h"

#include "challenge/PieceFootprint.h"

std::string LevelPreview(const Level::Level& level) {
    const Level::IntRows& board = level.allWoodPosition;
    std::vector<std::string> figure, solution;
    for (const auto& row : board) {
        std::string& line = figure.emplace_back();
        for (int32_t code : row)
            line += code == Level::kEmptyCode ? '#' : code == Level::kBlockCode ? 'o' : '.';
        solution.push_back(line);
    }
    // The three rows of allWidget run parallel: id, anchor row, anchor column. Cells are written
    // unchecked, so every footprint must lie on the board.
    for (size_t i = 0; i < level.allWidget[0].size(); ++i) {
        for (Level::Cell cell :
             Level::PieceFootprint(level.allWidget[0][i], {level.allWidget[1][i], level.allWidget[2][i]}))
            solution[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] =
                static_cast<char>('A' + i);
    }
    std::string out;
    for (size_t r = 0; r < figure.size(); ++r)
        out += figure[r] + "    " + solution[r] + "\n";
    out += "pieces:";
    // Same index as the stamping loop, so letters match: entry 2 is C in both.
    for (size_t i = 0; i < level.allWidget[0].size(); ++i)
        out += std::string(" ") + static_cast<char>('A' + i) + "=" + std::to_string(level.allWidget[0][i]);
    return out + "\n";
}
