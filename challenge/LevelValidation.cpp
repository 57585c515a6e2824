/*
 * Checks a level in stages and returns the first problem as text. The board's form and the piece
 * lists come first, because the later steps index into them without further checks. The pieces are
 * then laid at their solution places while coveredBy records who owns each cell, and a last pass
 * over the grid looks for uncovered empty cells and for fixed cells on the outline.
 */
#include "challenge/LevelValidation.h"

#include <cstddef>
#include <vector>

#include "board/WidgetData.h"
#include "challenge/PieceFootprint.h"

namespace Level {
namespace {

std::string At(Cell cell) {
    return "(" + std::to_string(cell.row) + ", " + std::to_string(cell.column) + ")";
}

std::string Piece(size_t index, int32_t id) {
    return "piece " + std::to_string(index) + " (id " + std::to_string(id) + ")";
}

std::optional<std::string> FindBoardProblem(const IntRows& board) {
    if (board.empty()) return "allWoodPosition has no rows";
    // Row 0 sets the expected width, so widths 5, 5, 5, 6 are reported as a fault of row 3.
    const size_t width = board.front().size();
    if (width == 0) return "row 0 has no cells";
    for (size_t r = 1; r < board.size(); ++r) {
        if (board[r].size() != width)
            return "row " + std::to_string(r) + " has " + std::to_string(board[r].size()) +
                   " cells, expected " + std::to_string(width);
    }
    if (width > static_cast<size_t>(kMaxBoardSide))
        return "the board is " + std::to_string(width) + " cells wide, at most " +
               std::to_string(kMaxBoardSide);
    if (board.size() > static_cast<size_t>(kMaxBoardSide))
        return "the board has " + std::to_string(board.size()) + " rows, at most " +
               std::to_string(kMaxBoardSide);
    return std::nullopt;
}

std::optional<std::string> FindPieceListProblem(const IntRows& pieces) {
    // Must come before the reads of pieces[0] to pieces[2] below.
    if (pieces.size() != 3)
        return "allWidget has " + std::to_string(pieces.size()) + " arrays, expected 3 (ids, rows, columns)";
    const size_t count = pieces[0].size();
    for (size_t k = 1; k < 3; ++k) {
        if (pieces[k].size() != count)
            return "allWidget[" + std::to_string(k) + "] has " + std::to_string(pieces[k].size()) +
                   " entries, expected " + std::to_string(count) + " (one per piece)";
    }
    if (count < static_cast<size_t>(kMinPieces) || count > static_cast<size_t>(kMaxPieces))
        return "the level has " + std::to_string(count) + " pieces, expected " + std::to_string(kMinPieces) +
               " to " + std::to_string(kMaxPieces);
    // PieceFootprint returns no cells for an unknown id, so without this test such a piece would
    // later show up merely as uncovered cells.
    for (size_t i = 0; i < count; ++i) {
        if (pieces[0][i] < 1 || pieces[0][i] > WidgetData::kPieceCount)
            return "piece " + std::to_string(i) + " has id " + std::to_string(pieces[0][i]) +
                   ", expected 1 to " + std::to_string(WidgetData::kPieceCount);
    }
    return std::nullopt;
}

// The two codes that belong to the figure; any other code counts as outside it.
bool IsFigureCode(int32_t code) {
    return code == kEmptyCode || code == kBlockCode;
}

}  // namespace

std::optional<std::string> FindLevelProblem(const Level& level) {
    if (auto problem = FindBoardProblem(level.allWoodPosition)) return problem;
    if (auto problem = FindPieceListProblem(level.allWidget)) return problem;

    const IntRows& board = level.allWoodPosition;
    const int32_t height = static_cast<int32_t>(board.size());
    const int32_t width = static_cast<int32_t>(board.front().size());
    // Has to be asked before code, which indexes the board unchecked.
    auto inGrid = [&](Cell c) { return c.row >= 0 && c.row < height && c.column >= 0 && c.column < width; };
    auto code = [&](Cell c) { return board[static_cast<size_t>(c.row)][static_cast<size_t>(c.column)]; };
    const std::string grid = std::to_string(height) + " x " + std::to_string(width) + " grid";

    // Which piece covers each cell, -1 for none.
    std::vector<int32_t> coveredBy(static_cast<size_t>(height * width), -1);
    for (size_t i = 0; i < level.allWidget[0].size(); ++i) {
        const int32_t id = level.allWidget[0][i];
        // These coordinates come straight from the file and may be any 32-bit values. Testing the
        // anchor against the grid before calling PieceFootprint keeps the additions there from
        // overflowing.
        const Cell anchor{level.allWidget[1][i], level.allWidget[2][i]};
        // The game finds the drop target and the hint cell among the built cells, so the centre
        // cell must be one of them even when it is an empty cell of the shape.
        if (!inGrid(anchor))
            return Piece(i, id) + ": solution cell " + At(anchor) + " lies outside the " + grid;
        for (Cell cell : PieceFootprint(id, anchor)) {
            const std::string covers = Piece(i, id) + " at " + At(anchor) + " covers " + At(cell);
            if (!inGrid(cell)) return covers + ", outside the " + grid;
            // A fixed cell is refused here as well as one outside the figure: pieces may cover
            // nothing but empty cells.
            if (code(cell) != kEmptyCode)
                return covers + ", which is not an empty figure cell (code " + std::to_string(code(cell)) +
                       ")";
            // Cells are numbered row by row using the level's own width: on a board 5 wide, cell
            // (2, 3) is entry 13. The reference lets the line below claim the cell for piece i.
            int32_t& owner = coveredBy[static_cast<size_t>(cell.row * width + cell.column)];
            if (owner >= 0) return covers + ", already covered by piece " + std::to_string(owner);
            owner = static_cast<int32_t>(i);
        }
    }
    // Runs after all pieces are laid, since a cell still free earlier might belong to a later
    // piece. With the overlap test above, this proves that each empty cell is covered exactly
    // once.
    for (int32_t r = 0; r < height; ++r) {
        for (int32_t c = 0; c < width; ++c) {
            const Cell cell{r, c};
            if (code(cell) == kEmptyCode && coveredBy[static_cast<size_t>(r * width + c)] < 0)
                return "empty cell " + At(cell) + " is covered by no piece in the solution";
            if (code(cell) != kBlockCode) continue;
            // Only the four direct neighbours count; a diagonal one outside the figure is
            // accepted. A side beyond the grid is treated as outside, so a fixed cell in row 0 or
            // column 0 fails.
            for (Cell side : {Cell{r - 1, c}, Cell{r + 1, c}, Cell{r, c - 1}, Cell{r, c + 1}}) {
                if (!inGrid(side) || !IsFigureCode(code(side)))
                    return "fixed cell " + At(cell) +
                           " lies on the figure's outline; fixed cells belong inside";
            }
        }
    }
    return std::nullopt;
}

}  // namespace Level
