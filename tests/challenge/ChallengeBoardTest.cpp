// The challenge figure's rules: geometry, FindWood, the fit test, the drop and preview radii, and
// covering and freeing cells.
#include <gtest/gtest.h>

#include <cmath>

#include "challenge/ChallengeBoard.h"

using namespace Level;
using engine::Vec2;
using ::Level::Scene::WoodType;

namespace {

constexpr int32_t kSingle = 1;  // "1"
constexpr int32_t kDomino = 4;  // "11": centre on the right cell
constexpr int32_t kCorner = 7;  // "01/11": centre on the bottom-right cell

::Level::Level Figure(IntRows board) {
    return {std::move(board), {{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
}

// 0 0 0
// 0 -1 0
// 0 0 1      cell centres: x -118, 0, 118; y 118, 0, -118
class ChallengeBoardTest : public testing::Test {
  protected:
    ChallengeBoard board{Figure({{0, 0, 0}, {0, -1, 0}, {0, 0, 1}})};
    size_t At(int32_t r, int32_t c) const { return *board.IndexOf({r, c}); }
};

}  // namespace

TEST(ChallengeBoardGeometry, CentresTheFigureOnTheContainer) {
    const ChallengeBoard single(Figure({{0}}));
    ASSERT_EQ(single.allWood().size(), 1u);
    EXPECT_EQ(single.allWood()[0].position, (Vec2{0, 0}));

    const ChallengeBoard wide(Figure({{0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(wide.allWood()[0].position, (Vec2{-118, 59}));
    EXPECT_EQ(wide.allWood()[2].position, (Vec2{118, 59}));
    EXPECT_EQ(wide.allWood()[3].position, (Vec2{-118, -59}));
    EXPECT_EQ(wide.allWood()[5].position, (Vec2{118, -59}));
    EXPECT_EQ(ChallengeBoard::WoodName({2, 13}), "Wood_2_13");
}

TEST_F(ChallengeBoardTest, BuildsCellsRowByRowWithTheTypeOfTheirCode) {
    ASSERT_EQ(board.allWood().size(), 9u);
    EXPECT_EQ(board.allWood()[4].cell, (Cell{1, 1}));
    EXPECT_EQ(board.allWood()[4].type, WoodType::Block);
    EXPECT_EQ(board.allWood()[8].type, WoodType::Out);
    EXPECT_EQ(board.allWood()[0].type, WoodType::Empty);
}

TEST_F(ChallengeBoardTest, FindWoodIsTrueOnlyForFigureCellsInsideTheGrid) {
    struct Case {
        int32_t row, column;
        bool found;
    };
    const Case cases[] = {{0, 0, true},   {1, 1, true},  {2, 2, false}, {-1, 0, false},
                          {0, -1, false}, {0, 3, false}, {3, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(board.FindWood(c.row, c.column), c.found) << c.row << "," << c.column;
}

TEST_F(ChallengeBoardTest, FitTestNeedsAnEmptyCellUnderEveryPieceCell) {
    std::vector<size_t> covered;
    ASSERT_TRUE(board.CanCombined(kDomino, At(0, 1), covered));
    EXPECT_EQ(covered, (std::vector<size_t>{At(0, 0), At(0, 1)}));

    struct Case {
        const char* what;
        int32_t id;
        Cell target;
    };
    const Case refused[] = {
        {"a cell on the fixed cell", kDomino, {1, 2}}, {"a cell on the out cell", kCorner, {2, 2}},
        {"a cell left of the grid", kDomino, {0, 0}},  {"a cell above the grid", kCorner, {0, 1}},
        {"an id outside the catalogue", 37, {0, 0}},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(board.CanCombined(c.id, At(c.target.row, c.target.column), covered)) << c.what;
        EXPECT_TRUE(covered.empty()) << c.what;
    }

    board.Cover(std::vector<size_t>{At(0, 0)});
    EXPECT_FALSE(board.CanCombined(kDomino, At(0, 1), covered)) << "a cell on a covered cell";
}

TEST_F(ChallengeBoardTest, DropSnapsInsideFortyFourWithoutAFitTest) {
    // 43.9 from the fixed cell: it is the target although nothing fits there.
    EXPECT_EQ(board.GetHintWood(kSingle, {43.9f, 0}, {}), At(1, 1));
    // Exactly 44 is not near: the fixed cell becomes a candidate that does not fit, and the next
    // cell is 74 away, which is out of reach.
    EXPECT_EQ(board.GetHintWood(kSingle, {44, 0}, {}), std::nullopt);
}

TEST_F(ChallengeBoardTest, DropWithoutSnapTakesTheLastFittingCandidate) {
    // 60 from both top-left cells: the later one in allWood order.
    const float lift = std::sqrt(60.0f * 60.0f - 59.0f * 59.0f);
    EXPECT_EQ(board.GetHintWood(kSingle, {-59, 118 + lift}, {}), At(0, 1));
    // 50 from (0, 0) and 68 from (0, 1): still the later one, whatever the distances.
    EXPECT_EQ(board.GetHintWood(kSingle, {-68, 118}, {}), At(0, 1));
    // A candidate where the piece does not fit is passed over.
    board.Cover(std::vector<size_t>{At(0, 1)});
    EXPECT_EQ(board.GetHintWood(kSingle, {-68, 118}, {}), At(0, 0));
    // 83 from each of four cells: nothing.
    EXPECT_EQ(board.GetHintWood(kSingle, {-59, 59}, {}), std::nullopt);
}

TEST_F(ChallengeBoardTest, DistancesAreMeasuredInTheContainersParent) {
    const Vec2 container{10, -700};
    EXPECT_EQ(board.GetHintWood(kSingle, Vec2{-118, 118} + container, container), At(0, 0));
    EXPECT_EQ(board.GetHintWood(kSingle, {-118, 118}, container), std::nullopt);
    EXPECT_EQ(board.FindShadowWood(Vec2{118, 0} + container, container), At(1, 2));
}

TEST_F(ChallengeBoardTest, PreviewTakesTheFirstCellInsideHalfACell) {
    EXPECT_EQ(board.FindShadowWood({-59.1f, 118}, {}), At(0, 0));
    EXPECT_EQ(board.FindShadowWood({-58.9f, 118}, {}), At(0, 1));
    // Exactly half-way: no cell, and no second ring as the drop has.
    EXPECT_EQ(board.FindShadowWood({-59, 118}, {}), std::nullopt);
    // The preview does not test the fit: it finds the fixed cell too.
    EXPECT_EQ(board.FindShadowWood({0, 0}, {}), At(1, 1));
}

TEST_F(ChallengeBoardTest, CoverAndUncoverTouchOnlyFreeAndCoveredCells) {
    const std::vector<size_t> cells{At(0, 0), At(1, 1), At(2, 2)};
    board.Cover(cells);
    EXPECT_EQ(board.allWood()[At(0, 0)].type, WoodType::Full);
    EXPECT_EQ(board.allWood()[At(1, 1)].type, WoodType::Block);
    EXPECT_EQ(board.allWood()[At(2, 2)].type, WoodType::Out);
    board.Uncover(cells);
    EXPECT_EQ(board.allWood()[At(0, 0)].type, WoodType::Empty);
    EXPECT_EQ(board.allWood()[At(1, 1)].type, WoodType::Block);
    EXPECT_EQ(board.allWood()[At(2, 2)].type, WoodType::Out);
}

TEST_F(ChallengeBoardTest, IsFilledWhenNoFreeCellIsLeft) {
    std::vector<size_t> free;
    for (size_t i = 0; i < board.allWood().size(); ++i)
        if (board.allWood()[i].type == WoodType::Empty) free.push_back(i);
    board.Cover(std::span(free).first(free.size() - 1));
    EXPECT_FALSE(board.IsFilled());
    board.Cover(std::span(free).last(1));
    EXPECT_TRUE(board.IsFilled());
}

TEST(ChallengeBoardRagged, NeverMapsAPositionOntoAnotherRowsCell) {
    // Validation refuses ragged boards; the board still must not confuse cells if given one.
    const ChallengeBoard ragged(Figure({{0, 0, 0}, {0}, {0, 0, 0}}));
    EXPECT_FALSE(ragged.IndexOf({1, 2}).has_value());
    EXPECT_FALSE(ragged.FindWood(1, 1));
}
