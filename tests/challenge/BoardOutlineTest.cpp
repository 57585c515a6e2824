// The outline about a challenge figure: sides along open edges, corners only at outer corners.
#include <gtest/gtest.h>

#include "challenge/BoardOutline.h"

using namespace Level;
using engine::Vec2;

namespace {

::Level::Level Figure(IntRows board) {
    // Only the board differs between figures; the piece lists are the same filler whatever the
    // cells are.
    return {std::move(board), {{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
}

struct Count {
    int sides = 0, corners = 0;
    friend bool operator==(const Count&, const Count&) = default;
};

// A piece that is not normal counts as a corner, so the two counters add up to the number of
// pieces.
Count CountOf(const std::vector<OutlinePiece>& pieces) {
    Count count;
    for (const OutlinePiece& piece : pieces)
        (piece.isNormal ? count.sides : count.corners)++;
    return count;
}

Count WholeOutline(const ChallengeBoard& board) {
    Count total;
    // Cells without an outline return an empty list and add nothing, so fixed and out cells need
    // no special case here.
    for (const BoardWood& wood : board.allWood()) {
        const Count one = CountOf(OutlineOf(board, wood.cell));
        total.sides += one.sides;
        total.corners += one.corners;
    }
    return total;
}

}  // namespace

TEST(BoardOutline, SingleCellGetsFourSidesAndFourCornersAtTheirPlaces) {
    const ChallengeBoard board(Figure({{0}}));
    const auto pieces = OutlineOf(board, {0, 0});
    ASSERT_EQ(pieces.size(), 8u);
    std::vector<std::pair<std::string_view, Vec2>> placed;
    for (const OutlinePiece& piece : pieces)
        placed.emplace_back(piece.ResourcePath(), piece.Position(118, 5));
    // The order is compared too: the top side with its left and right corners, the bottom side
    // with its own, then the left and right sides. With a cell size of 118 and an offset of 5,
    // each piece lies 118 / 2 + 5 = 64 from the centre.
    const std::vector<std::pair<std::string_view, Vec2>> expected = {
        {"WoodOutline/Horizontal", {0, 64}}, {"WoodOutline/Mid", {-64, 64}},
        {"WoodOutline/Mid", {64, 64}},       {"WoodOutline/Horizontal", {0, -64}},
        {"WoodOutline/Mid", {-64, -64}},     {"WoodOutline/Mid", {64, -64}},
        {"WoodOutline/Vertical", {-64, 0}},  {"WoodOutline/Vertical", {64, 0}},
    };
    EXPECT_EQ(placed, expected);
}

TEST(BoardOutline, NothingIsDrawnBetweenTwoNeighbours) {
    const ChallengeBoard board(Figure({{0, 0}}));
    for (const Cell cell : {Cell{0, 0}, Cell{0, 1}}) {
        const auto pieces = OutlineOf(board, cell);
        // The shared edge is closed, which leaves top, bottom and one outer side, with corners at
        // the two ends of that outer side.
        EXPECT_EQ(CountOf(pieces), (Count{3, 2})) << cell.column;
        for (const OutlinePiece& piece : pieces) {
            if (piece.isNormal && !piece.isHorizontal) {
                EXPECT_EQ(piece.isRight, cell.column == 1);
            }
        }
    }
}

TEST(BoardOutline, FixedCellsBelongToTheFigureAndOutCellsDoNot) {
    // An empty cell between a fixed cell on its left and an out cell on its right.
    const ChallengeBoard board(Figure({{-1, 0, 1}}));
    const auto pieces = OutlineOf(board, {0, 1});
    // The fixed cell closes the left edge as a neighbour would, while the edge towards the out
    // cell stays open and brings both corners.
    EXPECT_EQ(CountOf(pieces), (Count{3, 2}));
    for (const OutlinePiece& piece : pieces)
        EXPECT_TRUE(piece.isHorizontal || piece.isRight);
    // Fixed and out cells get no outline of their own.
    EXPECT_TRUE(OutlineOf(board, {0, 0}).empty());
    EXPECT_TRUE(OutlineOf(board, {0, 2}).empty());
}

TEST(BoardOutline, AnLShapeHasFiveCornersAndNoneInside) {
    const ChallengeBoard board(Figure({{0, 1}, {0, 0}}));
    // Three cells have 12 edges, and the two shared joints hide 4 of them, leaving 8 sides. The
    // sixth bend of the L turns inwards and gets no corner.
    EXPECT_EQ(WholeOutline(board), (Count{8, 5}));
}

TEST(BoardOutline, ACoveredCellKeepsItsOutline) {
    ChallengeBoard board(Figure({{0}}));
    // Index 0 is the only cell; covering it changes its type from Empty to Full, and the outline
    // must not depend on that.
    board.Cover(std::vector<size_t>{0});
    EXPECT_EQ(CountOf(OutlineOf(board, {0, 0})), (Count{4, 4}));
}
