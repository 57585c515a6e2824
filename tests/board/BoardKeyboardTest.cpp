// Keyboard play on the arcade board: a piece picked with 1/2/3 or Tab starts over the middle of the
// board, moves a cell a key, lands with Enter or Space where it lies, shakes and stays picked where it
// does not fit, goes back with Esc; Esc with no piece picked is the screen's back key; a mouse press
// takes over.
#include <algorithm>

#include "board/PieceKeyboard.h"
#include "engine/EventSystem.h"
#include "engine/Tweens.h"
#include "tests/board/BoardScene.h"

namespace {

class BoardKeyboard : public BoardScene {
  protected:
    void Key(engine::Key key) {
        h.world().events().KeyDown(key);
        h.StepFrames(1);
    }
    PieceKeyboard& keyboard() { return *board().woodParentRect->GetComponent<PieceKeyboard>(); }
    bool Covered(CellCoord cell) {
        const std::vector<CellCoord> cells = board().BlockCells();
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }
};

TEST_F(BoardKeyboard, PicksMovesAndPlacesCellByCell) {
    MainGameController& b = Load(2);
    GiveTray({1, 1, 1});  // three single cells, so the cell under the piece is the one it takes
    BurloWidget* first = &Waiting(0);
    Key(engine::Key::Digit1);
    ASSERT_EQ(keyboard().held(), first);
    Key(engine::Key::Enter);
    Settle();
    ASSERT_EQ(b.BlockCells().size(), 1u);
    const CellCoord middle = b.BlockCells().front();
    EXPECT_GE(middle.row, 4);
    EXPECT_LE(middle.row, 5);
    EXPECT_GE(middle.column, 4);
    EXPECT_LE(middle.column, 5);
    EXPECT_EQ(keyboard().held(), nullptr);

    // Arrows and WASD alike; up is towards row 0.
    Key(engine::Key::Digit3);
    for (engine::Key k :
         {engine::Key::Right, engine::Key::D, engine::Key::Down, engine::Key::W, engine::Key::S})
        Key(k);
    Key(engine::Key::Space);
    Settle();
    EXPECT_TRUE(Covered({middle.row + 1, middle.column + 2}));
    EXPECT_EQ(b.widgets.size(), 1u);
}

TEST_F(BoardKeyboard, MovesStopAtTheEdgeOfTheBoard) {
    MainGameController& b = Load(2);
    GiveTray({13, 1, 1});  // a bar of five, lying
    Key(engine::Key::Digit1);
    for (int i = 0; i < 12; ++i)
        Key(engine::Key::Up);
    for (int i = 0; i < 12; ++i)
        Key(engine::Key::Left);
    Key(engine::Key::Enter);
    Settle();
    for (int column = 0; column < 5; ++column)
        EXPECT_TRUE(Covered({0, column})) << column;
    EXPECT_EQ(b.BlockCells().size(), 5u);
}

TEST_F(BoardKeyboard, APlaceThatDoesNotFitShakesAndKeepsThePiece) {
    MainGameController& b = Load(2);
    GiveTray({1, 1, 1});
    Key(engine::Key::Digit1);
    Key(engine::Key::Enter);
    Settle();
    // The next piece starts over the same middle cell, now taken.
    BurloWidget* second = &Waiting(0);
    Key(engine::Key::Digit2);
    ASSERT_EQ(keyboard().held(), second);
    Key(engine::Key::Enter);
    EXPECT_EQ(keyboard().held(), second);
    EXPECT_TRUE(engine::Tweens::IsTweening(*second->moveChildRectTransform));  // the shake
    Settle();
    EXPECT_EQ(b.BlockCells().size(), 1u);
    EXPECT_EQ(keyboard().held(), second);
    // One cell over it fits.
    Key(engine::Key::Left);
    Key(engine::Key::Enter);
    Settle();
    EXPECT_EQ(b.BlockCells().size(), 2u);
}

TEST_F(BoardKeyboard, EscPutsThePieceBackAndIsTheBackKeyOtherwise) {
    Load(2);
    GiveTray({4, 9, 1});
    BurloWidget& piece = Waiting(0);
    engine::GameObject* slot = piece.gameObject()->parent();
    Key(engine::Key::Digit1);
    ASSERT_NE(piece.gameObject()->parent(), slot);
    Key(engine::Key::Back);
    EXPECT_FALSE(h.world().events().BackPressedThisFrame());  // taken by the piece
    Settle();
    EXPECT_EQ(piece.gameObject()->parent(), slot);
    EXPECT_EQ(keyboard().held(), nullptr);
    EXPECT_TRUE(piece.group->blocksRaycasts());  // a finger can pick it up again
    Key(engine::Key::Back);
    EXPECT_TRUE(h.world().events().BackPressedThisFrame());
}

TEST_F(BoardKeyboard, TabGoesFromPieceToPieceAndSkipsEmptySlots) {
    MainGameController& b = Load(2);
    GiveTray({1, 4, 9});
    BurloWidget* left = &Waiting(0);
    BurloWidget* right = &Waiting(2);
    Key(engine::Key::Digit2);
    Key(engine::Key::Enter);  // the middle slot is empty from now on
    Settle();
    ASSERT_EQ(b.widgets.size(), 2u);
    Key(engine::Key::Tab);
    EXPECT_EQ(keyboard().held(), left);
    Key(engine::Key::Tab);
    EXPECT_EQ(keyboard().held(), right);
    Key(engine::Key::Tab);
    EXPECT_EQ(keyboard().held(), left);
    Key(engine::Key::Digit2);  // nothing there: the held piece stays
    EXPECT_EQ(keyboard().held(), left);
}

TEST_F(BoardKeyboard, AMousePressPutsTheKeyboardPieceBack) {
    Load(2);
    GiveTray({1, 4, 9});
    BurloWidget& piece = Waiting(0);
    engine::GameObject* slot = piece.gameObject()->parent();
    Key(engine::Key::Digit1);
    h.Press(engine::Vec2{0, 900});
    h.StepFrames(1);
    h.Release();
    Settle();
    EXPECT_EQ(keyboard().held(), nullptr);
    EXPECT_EQ(piece.gameObject()->parent(), slot);
}

}  // namespace
