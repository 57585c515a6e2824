/*
 * Smoke-tests the scene fixture itself: loading theme 2 builds the board and tray, and a dragged
 * piece lands and scores.
 */
#include <gtest/gtest.h>

#include "board/BurloBlock.h"
#include "tests/board/BoardScene.h"
#include "testsupport/BoardInvariants.h"

namespace {

TEST_F(BoardScene, SetUpMakesTheBoardAndATrayOfThree) {
    MainGameController& b = Load(2);
    EXPECT_EQ(b.levelWidth, 10);
    EXPECT_EQ(b.allWood.size(), 100u);
    EXPECT_EQ(b.widgets.size(), 3u);
    EXPECT_EQ(b.allWood[23]->gameObject()->name(), "Wood_2_3");
    // Cells are 94 apart and centred on the origin: 4.5 * 94 = 423.
    EXPECT_EQ(b.allWood[0]->rectTransform().localPosition(), (engine::Vec2{-423, 423}));
}

TEST_F(BoardScene, APieceDroppedOnACellLands) {
    MainGameController& b = Load(2);
    BurloWidget& piece = Waiting(0);
    const int id = piece.id;
    DropOnCell(piece, {4, 4});
    Settle();
    EXPECT_EQ(b.widgets.size(), 2u);
    EXPECT_GT(b.allBlock.size(), 0u);
    // One point per block, which holds only while the drop completes no line.
    EXPECT_EQ(b.score, static_cast<int>(b.allBlock.size()));
    EXPECT_FALSE(CheckBoardInvariants(b.grid, b.BlockCells()).has_value());
    (void)id;
}

}  // namespace
