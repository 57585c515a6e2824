/*
 * Checks how a point becomes a board cell: first the cell centres of both board sizes, then the
 * two searches that start from a piece's position. FindPreviewWood and GetHintWood use different
 * radii, so the tables step just inside, onto and past each limit. Cases take an offset from a
 * cell's centre, add the board's own position and expect a cell or none. Board drawings list rows
 * from the top, with # for a full cell and whatever is left out free.
 */
#include "board/CellSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "board/WidgetData.h"
#include "tests/board/BoardPicture.h"

namespace {

using engine::Vec2;

// Of the ids used here, 1 is a single cell and 4 a lying bar of two.
const WidgetShape& ShapeOf(int32_t id) {
    return WidgetData::Instance().Shape(id);
}

TEST(BoardGeometry, CellCentresSpanTheBoardSymmetrically) {
    // Rows count downwards while y grows upwards, around an origin in the middle. Ten cells stand
    // 94 apart, so the outer centres are at 4.5 x 94 = 423; eight stand 118 apart, giving 3.5 x
    // 118 = 413.
    const BoardGrid ten(GameModel::Ten), eight(GameModel::Eight);
    EXPECT_EQ(ten.CellCentre({0, 0}), (Vec2{-423, 423}));
    EXPECT_EQ(ten.CellCentre({9, 9}), (Vec2{423, -423}));
    EXPECT_EQ(ten.CellCentre({2, 3}), (Vec2{-141, 235}));
    EXPECT_EQ(eight.CellCentre({0, 0}), (Vec2{-413, 413}));
    EXPECT_EQ(eight.CellCentre({7, 7}), (Vec2{413, -413}));
    EXPECT_EQ(eight.CellCentre({0, 1}).x - eight.CellCentre({0, 0}).x, 118);
}

// The preview and the landing use different radii: 45 units right of free (2, 2), with (2, 3) free
// too, the preview stands on (2, 2) but the drop lands on (2, 3), the later of the two candidates.
TEST(CellSearch, PreviewAndLandingDisagreeBetweenTwoCells) {
    const BoardGrid grid(GameModel::Ten);
    const Vec2 position = grid.CellCentre({2, 2}) + Vec2{45, 0};
    // The point is 45 from (2, 2) and 49 from (2, 3): only the first is within the preview's 47,
    // both are within the landing's 62.
    EXPECT_EQ(FindPreviewWood(grid, position, {}), (CellCoord{2, 2}));
    EXPECT_EQ(GetHintWood(grid, {}, ShapeOf(1), position, {}), (CellCoord{2, 3}));
}

struct LandingCase {
    const char* name;
    GameModel model;
    std::vector<std::string_view> board;
    CellCoord near;  // the offset is measured from this cell's centre
    Vec2 offset;
    std::optional<CellCoord> landing;
};

class Landing : public testing::TestWithParam<LandingCase> {};

TEST_P(Landing, FindsTheCellOfTheRules) {
    const LandingCase& c = GetParam();
    const BoardGrid grid = Picture(c.model, c.board);
    const Vec2 boardPosition{30, -250};  // the board rectangle need not sit at its parent's origin
    const Vec2 position = grid.CellCentre(c.near) + boardPosition + c.offset;
    EXPECT_EQ(GetHintWood(grid, {}, ShapeOf(1), position, boardPosition), c.landing);
}

// A centre nearer than 32 ends the search, full or not. Otherwise the last fitting cell nearer
// than 62 wins: 40 to the right, (4, 4) is 40 away and (4, 5) 54, so (4, 5) is taken unless full.
// On 8 x 8, 50 to the right leaves the neighbour 118 - 50 = 68 away, out of reach.
INSTANTIATE_TEST_SUITE_P(
    Radii, Landing,
    testing::Values(
        LandingCase{"JustInsideTheSnapRadius", GameModel::Ten, {}, {4, 4}, {31.9f, 0}, CellCoord{4, 4}},
        LandingCase{"SnapCellIsTakenEvenWhenFull",
                    GameModel::Ten,
                    {"", "", "", "", "....#"},
                    {4, 4},
                    {0, 31},
                    CellCoord{4, 4}},
        LandingCase{
            "AtTheSnapRadiusTheCellIsOnlyACandidate", GameModel::Ten, {}, {4, 4}, {32, 0}, CellCoord{4, 4}},
        LandingCase{"LaterCandidateWinsThoughFarther", GameModel::Ten, {}, {4, 4}, {40, 0}, CellCoord{4, 5}},
        LandingCase{"LaterCandidateFullSoTheEarlierLands",
                    GameModel::Ten,
                    {"", "", "", "", ".....#"},
                    {4, 4},
                    {40, 0},
                    CellCoord{4, 4}},
        LandingCase{"LaterRowWinsOverEarlierRow", GameModel::Ten, {}, {4, 4}, {0, -40}, CellCoord{5, 4}},
        LandingCase{
            "NoCandidateFits", GameModel::Ten, {"", "", "", "", "....##"}, {4, 4}, {40, 0}, std::nullopt},
        LandingCase{
            "JustInsideTheReachOverTheEdge", GameModel::Ten, {}, {0, 0}, {-61.9f, 0}, CellCoord{0, 0}},
        LandingCase{"AtTheReachOverTheEdge", GameModel::Ten, {}, {0, 0}, {-62, 0}, std::nullopt},
        LandingCase{
            "WiderPitchOf8x8KeepsTheNearCell", GameModel::Eight, {}, {3, 3}, {50, 0}, CellCoord{3, 3}},
        LandingCase{
            "EquidistantCellsOn8x8TakeTheLaterOne", GameModel::Eight, {}, {3, 3}, {0, 59}, CellCoord{3, 3}}),
    [](const testing::TestParamInfo<LandingCase>& info) { return info.param.name; });

TEST(CellSearch, LandingOnASnapCellWhereThePieceDoesNotFitIsRefusedByTheFitTest) {
    // Cell (4, 5) would take the 1 x 2 piece, but the snap cell (4, 4) ends the search.
    const BoardGrid grid = Picture(GameModel::Ten, {"", "", "", "", "...#"});
    const Vec2 position = grid.CellCentre({4, 4}) + Vec2{20, 0};
    // Set on (4, 4), the bar also covers (4, 3), which is full. The search names the cell all the
    // same, so its answer needs CanCombine before a placement.
    const std::optional<CellCoord> cell = GetHintWood(grid, {}, ShapeOf(4), position, {});
    ASSERT_EQ(cell, (CellCoord{4, 4}));
    EXPECT_FALSE(CanCombine(grid, {}, ShapeOf(4), *cell));
}

struct PreviewCase {
    const char* name;
    Vec2 offset;  // from the centre of (4, 4)
    std::optional<CellCoord> preview;
};

class Preview : public testing::TestWithParam<PreviewCase> {};

TEST_P(Preview, TakesTheFirstCellWithinItsRadius) {
    const BoardGrid grid = Picture(GameModel::Ten, {"", "", "", "", "....#"});  // fit plays no part
    const Vec2 boardPosition{0, -300};
    EXPECT_EQ(
        FindPreviewWood(grid, grid.CellCentre({4, 4}) + boardPosition + GetParam().offset, boardPosition),
        GetParam().preview);
}

// The limit of 47 is itself outside: halfway, both centres are exactly 47 away and neither counts.
// At 48 to the right, (4, 5) is 94 - 48 = 46 away and takes over.
INSTANTIATE_TEST_SUITE_P(Radius, Preview,
                         testing::Values(PreviewCase{"OnTheCentre", {0, 0}, CellCoord{4, 4}},
                                         PreviewCase{"JustInside", {46.9f, 0}, CellCoord{4, 4}},
                                         PreviewCase{"HalfwayBetweenCellsIsNeither", {47, 0}, std::nullopt},
                                         PreviewCase{"RowAbove", {0, 48}, CellCoord{3, 4}},
                                         PreviewCase{"NextCellPastHalfway", {48, 0}, CellCoord{4, 5}},
                                         PreviewCase{"DiagonalIsTooFar", {40, 40}, std::nullopt}),
                         [](const testing::TestParamInfo<PreviewCase>& info) { return info.param.name; });

}  // namespace
