/*
 * Works from the per-line counts rather than the cells, so the preview and the real clearing share
 * one test for a full line. The preview adds its cells to copies of the counts, while
 * ClearFullLines changes the grid itself.
 */
#include "board/LineClearing.h"

namespace {

std::vector<int32_t> FullIndices(std::span<const int32_t> counts, int32_t levelWidth) {
    std::vector<int32_t> full;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] == levelWidth) full.push_back(static_cast<int32_t>(i));
    }
    return full;
}

void CountOff(int32_t& count) {
    if (count > 0) --count;
}

}  // namespace

FullLines FindFullLines(std::span<const int32_t> rowCounts, std::span<const int32_t> columnCounts,
                        int32_t levelWidth) {
    return {FullIndices(rowCounts, levelWidth), FullIndices(columnCounts, levelWidth)};
}

FullLines LinesCompletedBy(const BoardGrid& grid, std::span<const CellCoord> covered) {
    std::vector<int32_t> rows = grid.allRowBlockCount;
    std::vector<int32_t> columns = grid.allColumnBlockCount;
    for (const CellCoord cell : covered) {
        // A cell off the board would index outside the count lists. Each remaining cell adds one
        // without a look at its content, so the caller passes empty cells, each once.
        if (!grid.Contains(cell)) continue;
        ++rows[static_cast<size_t>(cell.row)];
        ++columns[static_cast<size_t>(cell.column)];
    }
    return FindFullLines(rows, columns, grid.levelWidth);
}

ClearedLines ClearFullLines(BoardGrid& grid) {
    ClearedLines result{FindFullLines(grid.allRowBlockCount, grid.allColumnBlockCount, grid.levelWidth), {}};
    const auto announce = [&](int32_t row, int32_t column) {
        grid.cells[grid.Index({row, column})] = WoodType::Empty;
        result.announcements.emplace_back(row, column, WoodType::Empty);
    };
    // With row 2 and column 5 full on the 10 x 10 board, this pass sets row 2 to 0 and takes
    // column 5 from 10 to 9. Column 5 is still cleared below because the list was fixed
    // beforehand, and row 2 stays at 0 there. The two passes make 20 announcements for 19 cells.
    for (const int32_t r : result.lines.rows) {
        grid.allRowBlockCount[static_cast<size_t>(r)] = 0;
        for (int32_t c = 0; c < grid.levelWidth; ++c) {
            CountOff(grid.allColumnBlockCount[static_cast<size_t>(c)]);
            announce(r, c);
        }
    }
    for (const int32_t c : result.lines.columns) {
        grid.allColumnBlockCount[static_cast<size_t>(c)] = 0;
        for (int32_t r = 0; r < grid.levelWidth; ++r) {
            CountOff(grid.allRowBlockCount[static_cast<size_t>(r)]);
            announce(r, c);
        }
    }
    return result;
}
