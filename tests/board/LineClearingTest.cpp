/*
 * Checks on drawn boards how full rows and columns are found, cleared and previewed. A placement
 * is committed first, which brings the row and column counts up to date; FindFullLines then reads
 * those counts alone, and ClearFullLines empties the lines and returns them with an announcement
 * for each cell of each line. LinesCompletedBy answers the same question for a placement not yet
 * made and leaves the board as it was. Expected boards are drawn too, so both the cells and the
 * counts after a clear can be compared with those of a fresh board.
 */
#include "board/LineClearing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/PlacementRules.h"
#include "board/ScoreRules.h"
#include "tests/board/BoardPicture.h"
#include "testsupport/BoardInvariants.h"

namespace {

// Counts matches instead of looking for one, because a cell where two full lines cross is
// announced once for each line.
int CountAnnouncementsOf(const ClearedLines& cleared, CellCoord cell) {
    return static_cast<int>(std::count_if(
        cleared.announcements.begin(), cleared.announcements.end(),
        [&](const WidgetInfo& info) { return info.row == cell.row && info.column == cell.column; }));
}

// Row 3 and column 5 complete at once with the last block at their crossing, with more blocks about.
class CrossingPlacement : public testing::Test {
  protected:
    // Row 3 and column 5 hold nine blocks each and share their one gap at (3, 5). The other blocks
    // lie outside both lines and must survive the clear.
    BoardGrid grid = Picture(GameModel::Ten, {
                                                 ".....#....",
                                                 "#....#....",
                                                 ".....#..##",
                                                 "#####.####",
                                                 ".....#....",
                                                 ".....#....",
                                                 "..#..#....",
                                                 ".....#....",
                                                 ".....#....",
                                                 "##...#....",
                                             });
    const std::vector<CellCoord> placed = {{3, 5}};

    // Commits the last block but clears nothing, so each test starts with both lines at ten. A
    // fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_EQ(CommitPlacement(grid, placed), 1); }
};

TEST_F(CrossingPlacement, BothLinesAreFoundBeforeAnythingIsCleared) {
    // Both lines have to be found before either is emptied: clearing row 3 first would take the
    // crossing out of column 5, leaving it at nine and no longer full.
    const FullLines lines = FindFullLines(grid.allRowBlockCount, grid.allColumnBlockCount, grid.levelWidth);
    EXPECT_EQ(lines.rows, (std::vector<int32_t>{3}));
    EXPECT_EQ(lines.columns, (std::vector<int32_t>{5}));
}

TEST_F(CrossingPlacement, ClearsNineteenCellsAndLeavesEveryCountRight) {
    const ClearedLines cleared = ClearFullLines(grid);
    EXPECT_EQ(cleared.lines.Count(), 2);
    // Ten cells for the row and ten for the column make 20 announcements, though only 19 different
    // cells are emptied.
    EXPECT_EQ(cleared.announcements.size(), 20u);
    EXPECT_EQ(CountAnnouncementsOf(cleared, {3, 5}), 2);  // the crossing is announced by both passes
    EXPECT_TRUE(std::all_of(cleared.announcements.begin(), cleared.announcements.end(),
                            [](const WidgetInfo& info) { return info.type == WoodType::Empty; }));

    // Rows may be drawn short or left empty; the cells not drawn are free. Row 2 keeps its two
    // right-hand blocks and loses the one in column 5.
    const BoardGrid expected = Picture(GameModel::Ten, {
                                                           "",
                                                           "#",
                                                           "........##",
                                                           "",
                                                           "",
                                                           "",
                                                           "..#",
                                                           "",
                                                           "",
                                                           "##",
                                                       });
    EXPECT_EQ(grid.cells, expected.cells);
    // The crossing belongs to both lines but holds one block, so it may be taken off the counts
    // once. Taken off twice, row 3 would end at -1 instead of 0.
    EXPECT_EQ(grid.allRowBlockCount, expected.allRowBlockCount);
    EXPECT_EQ(grid.allColumnBlockCount, expected.allColumnBlockCount);
    EXPECT_EQ(grid.allRowBlockCount[3], 0);
    EXPECT_EQ(grid.allColumnBlockCount[5], 0);
    EXPECT_EQ(CheckBoardInvariants(grid, FullCells(grid)), std::nullopt);
    // The score is worked out from the one block placed and the two lines cleared, not from the 19
    // cells emptied.
    EXPECT_EQ(PlacementScore(static_cast<int32_t>(placed.size()), cleared.lines.Count()), 31);
}

// Two rows and two columns give four crossings, so 28 cells are emptied for 32 places in lines.
// The blocks at (4, 7) and (6, 0) lie in none of the four lines and stay.
TEST(ClearFullLines, TwoRowsAndTwoColumnsCrossingOn8x8) {
    BoardGrid grid = Picture(GameModel::Eight, {
                                                   "..##....",
                                                   "########",
                                                   "..##....",
                                                   "########",
                                                   "..##...#",
                                                   "..##....",
                                                   "#.##....",
                                                   "..##....",
                                               });
    const ClearedLines cleared = ClearFullLines(grid);
    EXPECT_EQ(cleared.lines.rows, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(cleared.lines.columns, (std::vector<int32_t>{2, 3}));
    for (const CellCoord crossing : {CellCoord{1, 2}, CellCoord{1, 3}, CellCoord{3, 2}, CellCoord{3, 3}}) {
        EXPECT_EQ(CountAnnouncementsOf(cleared, crossing), 2);
    }
    // The eighth row is not drawn at all and counts as free.
    const BoardGrid expected = Picture(GameModel::Eight, {"", "", "", "", ".......#", "", "#"});
    EXPECT_EQ(grid.cells, expected.cells);
    EXPECT_EQ(grid.allRowBlockCount, expected.allRowBlockCount);
    EXPECT_EQ(grid.allColumnBlockCount, expected.allColumnBlockCount);
}

TEST(ClearFullLines, NothingFullChangesNothing) {
    // Row 0 stops at nine of ten, one short of full.
    BoardGrid grid = Picture(GameModel::Ten, {"#########.", "", "#"});
    const BoardGrid before = grid;
    const ClearedLines cleared = ClearFullLines(grid);
    EXPECT_EQ(cleared.lines.Count(), 0);
    EXPECT_TRUE(cleared.announcements.empty());
    EXPECT_EQ(grid.cells, before.cells);
    EXPECT_EQ(grid.allRowBlockCount, before.allRowBlockCount);
}

TEST(LinesCompletedBy, PreviewsTheLinesOfAPlacementWithoutTouchingTheBoard) {
    // Row 0 holds eight blocks and column 0 nine, so each can be completed by a different
    // placement on the same board.
    const BoardGrid grid = Picture(GameModel::Ten, {"########..", "#", "#", "#", "#", "#", "#", "#", "#"});
    const BoardGrid before = grid;
    const std::vector<CellCoord> covered = {{0, 8}, {0, 9}};  // a 1 x 2 piece completing row 0
    // The covered cells are added to the counts already there: 8 + 2 fills row 0, while columns 8
    // and 9 reach just one block each.
    const FullLines lines = LinesCompletedBy(grid, covered);
    EXPECT_EQ(lines.rows, (std::vector<int32_t>{0}));
    EXPECT_TRUE(lines.columns.empty());
    // The single cell (9, 0) is the last gap of column 0: 9 + 1 makes ten.
    EXPECT_EQ(LinesCompletedBy(grid, std::vector<CellCoord>{{9, 0}}).columns, (std::vector<int32_t>{0}));
    EXPECT_EQ(grid.cells, before.cells);
    EXPECT_EQ(grid.allRowBlockCount, before.allRowBlockCount);
}

}  // namespace
