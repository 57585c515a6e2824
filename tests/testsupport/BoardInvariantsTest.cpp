#include "testsupport/BoardInvariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/LineClearing.h"
#include "tests/board/BoardPicture.h"

namespace {

BoardGrid SoundBoard() {
    return Picture(GameModel::Ten, {"##", "#..#", "", "", "", "", "", "", "", "#########."});
}

TEST(BoardInvariants, ASoundBoardPasses) {
    const BoardGrid grid = SoundBoard();
    EXPECT_EQ(CheckBoardInvariants(grid, FullCells(grid)), std::nullopt);
    EXPECT_EQ(CheckBoardInvariants(BoardGrid(GameModel::Eight), {}), std::nullopt);
}

struct BreakCase {
    const char* name;
    std::function<void(BoardGrid&, std::vector<CellCoord>&)> breakIt;
    const char* invariant;
};

class BrokenBoard : public testing::TestWithParam<BreakCase> {};

TEST_P(BrokenBoard, IsCaughtByName) {
    BoardGrid grid = SoundBoard();
    std::vector<CellCoord> blocks = FullCells(grid);
    GetParam().breakIt(grid, blocks);
    const std::optional<BrokenInvariant> broken = CheckBoardInvariants(grid, blocks);
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(broken->name, GetParam().invariant);
    EXPECT_FALSE(broken->detail.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Breakages, BrokenBoard,
    testing::Values(BreakCase{"MissingCountEntry",
                              [](BoardGrid& g, auto&) { g.allColumnBlockCount.pop_back(); },
                              BoardInvariant::kShape},
                    BreakCase{"ChallengeStateOnTheArcadeBoard",
                              [](BoardGrid& g, auto&) {
                                  g.cells[g.Index({4, 4})] = WoodType::Block;
                              },
                              BoardInvariant::kCellState},
                    BreakCase{"BlockOnAnEmptyCell",
                              [](BoardGrid&, auto& b) {
                                  b.push_back({5, 5});
                              },
                              BoardInvariant::kBlockOnFullCell},
                    BreakCase{"BlockOffTheBoard",
                              [](BoardGrid&, auto& b) {
                                  b.push_back({10, 0});
                              },
                              BoardInvariant::kBlockOnFullCell},
                    BreakCase{"TwoBlocksOnOneCell",
                              [](BoardGrid&, auto& b) {
                                  b.push_back({0, 0});
                              },
                              BoardInvariant::kOneBlockPerCell},
                    BreakCase{"FullCellWithoutBlock", [](BoardGrid&, auto& b) { b.pop_back(); },
                              BoardInvariant::kFullCellHasBlock},
                    BreakCase{"RowCountOff", [](BoardGrid& g, auto&) { ++g.allRowBlockCount[1]; },
                              BoardInvariant::kRowCount},
                    BreakCase{"ColumnCountOff", [](BoardGrid& g, auto&) { g.allColumnBlockCount[3] = 0; },
                              BoardInvariant::kColumnCount},
                    BreakCase{"FullLineLeftStanding",
                              [](BoardGrid& g, auto& b) {
                                  const std::vector<CellCoord> last = {{9, 9}};
                                  CommitPlacement(g, last);
                                  b.push_back({9, 9});
                              },
                              BoardInvariant::kNoFullLine}),
    [](const testing::TestParamInfo<BreakCase>& info) { return info.param.name; });

}  // namespace
