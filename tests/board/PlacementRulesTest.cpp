/*
 * Checks the placement rules on a bare BoardGrid, without a scene. CanCombine decides whether a
 * shape fits around an anchor cell and lists the cells it would cover; CommitPlacement later takes
 * that list, fills the cells and raises the row and column counts. Between the two calls the grid
 * is unchanged, so the same list is passed as reserved cells to further CanCombine and GetHintWood
 * calls. The anchor is the shape cell at half the height and half the width, rounded down.
 */
#include "board/PlacementRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/CellSearch.h"
#include "board/WidgetData.h"
#include "tests/board/BoardPicture.h"
#include "tests/support/LogCapture.h"

namespace {

// Shapes come from the real catalogue, so the expected cells below hold only while ids such as 10
// (the 2 x 2) and 15 (the corner) keep their shapes.
const WidgetShape& ShapeOf(int32_t id) {
    return WidgetData::Instance().Shape(id);
}

// A case that does not fit leaves its covered list empty, because the test compares the list only
// after a fit.
struct FitCase {
    const char* name;
    GameModel model;
    int32_t id;
    CellCoord anchor;
    bool fits;
    std::vector<CellCoord> covered;  // in shape order, when it fits
};

class FitOnEmptyBoard : public testing::TestWithParam<FitCase> {};

// The lists are compared as vectors, so the order of the covered cells counts as well: row by row
// through the shape.
TEST_P(FitOnEmptyBoard, CoversTheShapeCellsAroundTheAnchor) {
    const FitCase& c = GetParam();
    const BoardGrid grid(c.model);
    std::vector<CellCoord> covered;
    EXPECT_EQ(CanCombine(grid, {}, ShapeOf(c.id), c.anchor, &covered), c.fits);
    if (c.fits) {
        EXPECT_EQ(covered, c.covered);
    }
}

// A bar of four has its anchor at index 4 / 2 = 2. On column 7 it runs from 5 to 8, on column 9 it
// would need column 10, and on column 1 it would start at -1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FitOnEmptyBoard,
    testing::Values(
        FitCase{"Full3x3AtTopLeftCornerHangsOver", GameModel::Ten, 19, {0, 0}, false, {}},
        FitCase{"Full3x3OneInFromTheCorner",
                GameModel::Ten,
                19,
                {1, 1},
                true,
                {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        FitCase{"Bar1x4OnColumn7CoversColumns5To8",
                GameModel::Ten,
                9,
                {4, 7},
                true,
                {{4, 5}, {4, 6}, {4, 7}, {4, 8}}},
        FitCase{
            "Bar1x4FlushWithTheRightEdge", GameModel::Ten, 9, {0, 8}, true, {{0, 6}, {0, 7}, {0, 8}, {0, 9}}},
        FitCase{"Bar1x4OverTheRightEdge", GameModel::Ten, 9, {0, 9}, false, {}},
        FitCase{"Bar1x4OverTheLeftEdge", GameModel::Ten, 9, {0, 1}, false, {}},
        FitCase{"Square2x2AnchorsBottomRight",
                GameModel::Ten,
                10,
                {1, 1},
                true,
                {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        FitCase{"Square2x2AtTheCornerHangsOver", GameModel::Ten, 10, {0, 0}, false, {}},
        FitCase{"Column4x1FlushWithTheBottom",
                GameModel::Ten,
                12,
                {8, 0},
                true,
                {{6, 0}, {7, 0}, {8, 0}, {9, 0}}},
        FitCase{"Column4x1OverTheBottom", GameModel::Ten, 12, {9, 0}, false, {}},
        FitCase{"Bar1x5OverTheEdgeOf8x8", GameModel::Eight, 13, {0, 6}, false, {}},
        FitCase{"Bar1x5FlushWithTheEdgeOf8x8",
                GameModel::Eight,
                13,
                {7, 5},
                true,
                {{7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}}},
        FitCase{"CornerWithEmptyAnchorCoversOnlyFilledCells",
                GameModel::Ten,
                15,
                {1, 1},
                true,
                {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}}),
    [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

// The board's only full cell is (5, 5). Piece 15 has a hole in its middle, so anchored there it
// covers its five cells from (4, 4) on and never asks for the full one.
TEST(CanCombine, EmptyAnchorCellMayLieOnAFilledBoardCell) {
    const BoardGrid grid = Picture(GameModel::Ten, {"", "", "", "", "", ".....#"});
    std::vector<CellCoord> covered;
    ASSERT_TRUE(CanCombine(grid, {}, ShapeOf(15), {5, 5}, &covered));
    EXPECT_EQ(covered, (std::vector<CellCoord>{{4, 4}, {4, 5}, {4, 6}, {5, 4}, {6, 4}}));
    EXPECT_FALSE(CanCombine(grid, {}, ShapeOf(19), {5, 5}));  // a full anchor cell blocks a full shape
}

// The full cell is (2, 2), the last one the 3 x 3 at (1, 1) would cover. Anchored at (1, 4) the
// piece covers columns 3 to 5 and clears it.
TEST(CanCombine, AnyTakenCoveredCellRefusesAndTheBoardIsUnchanged) {
    const BoardGrid grid = Picture(GameModel::Ten, {"", "", "..#"});
    const BoardGrid before = grid;
    EXPECT_FALSE(CanCombine(grid, {}, ShapeOf(19), {1, 1}));
    EXPECT_TRUE(CanCombine(grid, {}, ShapeOf(19), {1, 4}));
    EXPECT_EQ(grid.cells, before.cells);
}

// Two pieces dropped within one 0.1 s slide: the first is accepted but its cells only become full
// when it lands. Its covered cells are reserved meanwhile, so the second cannot take them.
class SlidingPiece : public testing::Test {
  protected:
    // Stays empty after SetUp, since CanCombine only lists cells; filling them is left to
    // CommitPlacement.
    BoardGrid grid{GameModel::Ten};
    std::vector<CellCoord> sliding;  // cells of the accepted, not yet landed piece

    void SetUp() override { ASSERT_TRUE(CanCombine(grid, {}, ShapeOf(10), {1, 1}, &sliding)); }
};

TEST_F(SlidingPiece, WithoutTheReservationTheSecondDropWouldTakeTheSameCells) {
    EXPECT_TRUE(CanCombine(grid, {}, ShapeOf(1), {0, 0}));  // the fault the reservation mends
}

TEST_F(SlidingPiece, ReservedCellsDoNotFitForTheSecondDrop) {
    EXPECT_FALSE(CanCombine(grid, sliding, ShapeOf(1), {0, 0}));
    // The lying pair has its anchor on the right-hand cell, so at (1, 2) it covers columns 1 and
    // 2.
    EXPECT_FALSE(CanCombine(grid, sliding, ShapeOf(4), {1, 2}));  // (1, 1) of its two cells is reserved
    EXPECT_TRUE(CanCombine(grid, sliding, ShapeOf(1), {0, 2}));
}

TEST_F(SlidingPiece, TheLandingSearchSkipsReservedCells) {
    // 45 units right of (0, 0): candidates (0, 0) and (0, 1) are reserved, so the drop goes nowhere.
    const engine::Vec2 position = grid.CellCentre({0, 0}) + engine::Vec2{45, 0};
    // This call shows that the point is within reach of a free cell, so the empty result below
    // comes from the reservation and not from the distance.
    EXPECT_EQ(GetHintWood(grid, {}, ShapeOf(1), position, {}), (CellCoord{0, 1}));
    EXPECT_EQ(GetHintWood(grid, sliding, ShapeOf(1), position, {}), std::nullopt);
}

// Once committed, the grid itself refuses the cells, so the reservation can be dropped: the second
// call passes an empty list.
TEST_F(SlidingPiece, AfterLandingTheCellsAreFullAndStillRefused) {
    EXPECT_EQ(CommitPlacement(grid, sliding), 4);
    EXPECT_FALSE(CanCombine(grid, {}, ShapeOf(1), {0, 0}));
}

// The corner covers three cells of row 0 and one each of rows 1 and 2, and the same by columns.
// Its hollow anchor (1, 1) must stay empty.
TEST(CommitPlacement, FillsTheCellsAndCountsThem) {
    BoardGrid grid(GameModel::Eight);
    std::vector<CellCoord> covered;
    ASSERT_TRUE(CanCombine(grid, {}, ShapeOf(15), {1, 1}, &covered));
    EXPECT_EQ(CommitPlacement(grid, covered), 5);
    EXPECT_EQ(grid.allRowBlockCount, (std::vector<int32_t>{3, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(grid.allColumnBlockCount, (std::vector<int32_t>{3, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(grid.TypeAt({1, 1}), WoodType::Empty);
    EXPECT_EQ(grid.TypeAt({0, 2}), WoodType::Full);
}

TEST(CommitPlacement, AStaleListNeverCountsACellTwice) {
    BoardGrid grid = Picture(GameModel::Ten, {"#"});
    // (0, 0) is already full, (0, 10) is past the last column and (-1, 0) is above the board. Only
    // (0, 1) is new, so row 0 goes from 1 to 2, and each skipped cell logs one warning.
    const std::vector<CellCoord> stale = {{0, 0}, {0, 1}, {0, 10}, {-1, 0}};
    const LogCapture log;
    EXPECT_EQ(CommitPlacement(grid, stale), 1);
    EXPECT_EQ(log.Count("warn"), 3u);
    EXPECT_EQ(grid.allRowBlockCount[0], 2);
    EXPECT_EQ(grid.allColumnBlockCount[0], 1);
    EXPECT_EQ(grid.allColumnBlockCount[1], 1);
}

}  // namespace
