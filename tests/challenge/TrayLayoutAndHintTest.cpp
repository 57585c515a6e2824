// The tray's home positions and the hint's choice of piece and cell.
#include <gtest/gtest.h>

#include "challenge/HintChoice.h"
#include "challenge/TrayLayout.h"

using namespace Level;
using engine::Vec2;

// Each column is 800 / 4 = 200 wide, so the centres start at -300. Each cell of height beyond the
// first raises the centre by 30, from -140 to -110 to -80. The fifth piece, two cells tall,
// returns to the first column 300 higher: -110 + 300 = 190.
TEST(TrayLayout, FourColumnsWithTheFifthToEighthPieceAbove) {
    const std::vector<int32_t> heights{1, 2, 3, 1, 2};
    const auto positions = TrayPositions(800, heights);
    const std::vector<Vec2> expected{{-300, -140}, {-100, -110}, {100, -80}, {300, -140}, {-300, 190}};
    EXPECT_EQ(positions, expected);
}

TEST(TrayLayout, LaysOutOnlyThePiecesGiven) {
    const std::vector<int32_t> heights{1, 1};
    EXPECT_EQ(TrayPositions(800, heights).size(), 2u);
}

namespace {
::Level::Level TwoRows() {
    return {{{0, 0, 0}, {0, 0, 0}}, {{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
}
}  // namespace

// The first candidate was hinted before and is passed over; the next two share id 1 and the
// earlier wins. The result is an index into the tray, not a piece id.
TEST(HintChoice, TakesTheFirstPieceNotHintedYetWithItsSolutionCell) {
    const ChallengeBoard board(TwoRows());
    const std::vector<HintCandidate> tray{{4, {0, 1}, true}, {1, {1, 2}, false}, {1, {0, 0}, false}};
    const HintChoice choice = ChooseHint(board, tray);
    EXPECT_EQ(choice.piece, 1u);
    EXPECT_EQ(choice.wood, board.IndexOf({1, 2}));
    EXPECT_TRUE(choice.problem.empty());
}

TEST(HintChoice, NothingToHintWhenEveryTrayPieceWasHinted) {
    const ChallengeBoard board(TwoRows());
    const std::vector<HintCandidate> tray{{4, {0, 1}, true}};
    EXPECT_FALSE(ChooseHint(board, tray).piece.has_value());
    EXPECT_FALSE(ChooseHint(board, {}).piece.has_value());
}

// The board has only rows 0 and 1. The piece is still reported, so a caller must check wood before
// using it.
TEST(HintChoice, ASolutionPlaceOffTheBoardIsFoundBeforeAnythingIsCharged) {
    const ChallengeBoard board(TwoRows());
    const std::vector<HintCandidate> tray{{5, {2, 0}, false}};
    const HintChoice choice = ChooseHint(board, tray);
    EXPECT_EQ(choice.piece, 0u);
    EXPECT_FALSE(choice.wood.has_value());
    EXPECT_EQ(choice.problem, "hint: piece id 5 belongs at (2, 0), which is not a cell of the board");
}
