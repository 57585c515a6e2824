#pragma once
// Full rows and columns: finding them, and clearing them after a landing (`CheckRowClown`).
//
// All full lines are taken before anything is cleared, so a placement that completes a row and a
// column clears both. Clearing sets a line's count to 0 and takes one off each crossing count that is
// still above 0: a cell in a full row and a full column is counted off once, by the row pass, because
// the column pass finds that row's count already 0.
#include <cstdint>
#include <span>
#include <vector>

#include "board/BoardGrid.h"
#include "board/WidgetData.h"

struct FullLines {
    std::vector<int32_t> rows;     // increasing
    std::vector<int32_t> columns;  // increasing
    int32_t Count() const { return static_cast<int32_t>(rows.size() + columns.size()); }
};

// Lines whose count equals levelWidth.
FullLines FindFullLines(std::span<const int32_t> rowCounts, std::span<const int32_t> columnCounts,
                        int32_t levelWidth);

// The lines a placement on these cells would complete, for the clearing preview; the grid is not changed.
FullLines LinesCompletedBy(const BoardGrid& grid, std::span<const CellCoord> covered);

struct ClearedLines {
    FullLines lines;  // lines.Count() is `elinimateCount`
    // The clearing announcements in the order they are made: every cell of each full row, then of each
    // full column, each as (row, column, Empty). A crossing cell appears twice; a block acts on the first.
    std::vector<WidgetInfo> announcements;
};

// Clears every full line of the grid: counts as described above, the announced cells become Empty.
ClearedLines ClearFullLines(BoardGrid& grid);
