#include "board/GameEndRule.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/board/BoardPicture.h"
#include "tests/support/LogCapture.h"

namespace {

// Every other cell full: no two free cells touch, so only the single block still fits.
BoardGrid Checkerboard() {
    return Picture(GameModel::Ten, {"#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.",
                                    ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#"});
}

struct EndCase {
    const char* name;
    std::vector<int32_t> waiting;
    bool ends;
};

class GameEndOnCheckerboard : public testing::TestWithParam<EndCase> {};

TEST_P(GameEndOnCheckerboard, EndsExactlyWhenNoWaitingPieceFits) {
    EXPECT_EQ(CheckGameEnd(Checkerboard(), {}, GetParam().waiting, false), GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(Trays, GameEndOnCheckerboard,
                         testing::Values(EndCase{"NoPieceFits", {19, 2, 4}, true},
                                         EndCase{"OneOfThreeFits", {19, 1, 4}, false},
                                         EndCase{"LastPieceFits", {10, 9, 1}, false},
                                         EndCase{"EmptyAnchorShapeStillNeedsFiveFreeCells", {15}, true},
                                         EndCase{"EmptyTrayIsAboutToBeRefilled", {}, false}),
                         [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

// Full but for an L of three cells in the top-left corner: of the chain 7 -> 11 -> 5 -> 8 -> 7 only
// piece 8 (10 / 11) fits, three turns on from 7.
BoardGrid LCorner() {
    std::vector<std::string_view> rows(10, "##########");
    rows[0] = ".#########";
    rows[1] = "..########";
    return Picture(GameModel::Ten, rows);
}

struct TurnEndCase {
    const char* name;
    BoardGrid (*board)();
    std::vector<int32_t> waiting;
    bool turnActive;
    bool ends;
};

class GameEndWithTheTurn : public testing::TestWithParam<TurnEndCase> {};

// While the turn is bought the game goes on as long as some turn of some waiting piece fits.
TEST_P(GameEndWithTheTurn, EndsWhenNoTurnOfAnyWaitingPieceFits) {
    const TurnEndCase& c = GetParam();
    EXPECT_EQ(CheckGameEnd(c.board(), {}, c.waiting, c.turnActive), c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Trays, GameEndWithTheTurn,
    testing::Values(TurnEndCase{"ThirdTurnFits", LCorner, {7}, true, false},
                    TurnEndCase{"ThirdTurnFitsButNoTurnBought", LCorner, {7}, false, true},
                    TurnEndCase{"OnePieceOfTwoHasAFittingTurn", LCorner, {19, 7}, true, false},
                    TurnEndCase{"NoTurnFits", LCorner, {19, 13}, true, true},
                    TurnEndCase{"APieceThatTurnsIntoItself", Checkerboard, {19}, true, true},
                    TurnEndCase{"EmptyTrayIsAboutToBeRefilled", Checkerboard, {}, true, false}),
    [](const testing::TestParamInfo<TurnEndCase>& info) { return info.param.name; });

TEST(CheckGameEnd, FindsTheOnlyPlaceInTheLastCorner) {
    BoardGrid grid = Picture(GameModel::Eight);
    std::vector<CellCoord> all;
    for (size_t i = 0; i < grid.CellCount(); ++i) {
        const CellCoord cell = grid.CellAt(i);
        if (cell.row < 6 || cell.column < 6) all.push_back(cell);
    }
    CommitPlacement(grid, all);  // counts reach 8 here: this board is only for the fit, never cleared
    EXPECT_FALSE(CheckGameEnd(grid, {}, std::vector<int32_t>{19, 10}, false));
    EXPECT_TRUE(CheckGameEnd(grid, {}, std::vector<int32_t>{19, 9}, false));
}

TEST(CheckGameEnd, CellsOfASlidingPieceCountAsTaken) {
    const BoardGrid grid = Checkerboard();
    const std::vector<int32_t> single = {1};
    std::vector<CellCoord> reserved;
    for (size_t i = 0; i < grid.CellCount(); ++i) {
        if (grid.cells[i] == WoodType::Empty) reserved.push_back(grid.CellAt(i));
    }
    EXPECT_TRUE(CheckGameEnd(grid, reserved, single, false));
    reserved.pop_back();  // one free cell left that no sliding piece will take
    EXPECT_FALSE(CheckGameEnd(grid, reserved, single, false));
}

TEST(CheckGameEnd, AnUnknownIdFitsNowhere) {
    const LogCapture log;
    EXPECT_TRUE(CheckGameEnd(BoardGrid(GameModel::Ten), {}, std::vector<int32_t>{0, 37}, false));
    EXPECT_FALSE(CheckGameEnd(BoardGrid(GameModel::Ten), {}, std::vector<int32_t>{0, 1}, false));
    EXPECT_EQ(log.Count("warn"), 3u);
}

}  // namespace
