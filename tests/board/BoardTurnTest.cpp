// The turn power-up on a tray slot: which list entry it replaces once pieces have been placed, the
// shrinking old piece, the special-block counts it gives back, its sound, and the game end it may
// cause, which the active turn holds off.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/AllTextManager.h"
#include "board/MainGameUIController.h"
#include "board/WidgetData.h"
#include "tests/board/BoardSetups.h"

namespace {

struct TurnCase {
    const char* name;
    std::vector<int> placedSlots;  // tray slots whose pieces land first
    int slot;                      // the slot whose turn button is pressed
    size_t listPosition;           // the entry of widgets that holds that slot's piece
};
void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class BoardTurn : public BoardSetups, public ::testing::WithParamInterface<TurnCase> {};

// Ids whose turns are other pieces: 4 -> 2, 8 -> 7, 3 -> 6.
TEST_P(BoardTurn, TheSuccessorTakesTheListEntryOfTheTurnedSlot) {
    const TurnCase c = GetParam();
    MainGameController& b = Load(2);
    const std::vector<int> ids = {4, 8, 3};
    GiveTray(ids);
    const std::vector<CellCoord> landings = {{2, 2}, {6, 6}, {8, 1}};
    std::vector<engine::Ref<BurloWidget>> tray = b.widgets;
    for (const int slot : c.placedSlots)
        ASSERT_TRUE(LandOn(*tray[static_cast<size_t>(slot)], landings[static_cast<size_t>(slot)]));
    Settle();
    const std::vector<engine::Ref<BurloWidget>> before = b.widgets;
    ASSERT_LT(c.listPosition, before.size());
    engine::Ref<BurloWidget> old = tray[static_cast<size_t>(c.slot)];
    ASSERT_EQ(before[c.listPosition], old);

    h.ClearCues();
    b.ReplaceWidget(c.slot);
    const std::vector<std::string> cues = h.PlayedCues();
    EXPECT_NE(std::find(cues.begin(), cues.end(), "button"), cues.end());

    ASSERT_EQ(b.widgets.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        if (i == c.listPosition) continue;
        EXPECT_EQ(b.widgets[i], before[i]) << "entry " << i << " must stay";
    }
    BurloWidget& turned = *b.widgets[c.listPosition];
    const std::vector<int> turnedIds = {2, 7, 6};  // what 4, 8 and 3 turn into
    EXPECT_EQ(turned.id, turnedIds[static_cast<size_t>(c.slot)]);
    EXPECT_EQ(turned.posIndex, c.slot);
    EXPECT_EQ(turned.gameObject()->parent(), b.mainGameUIController->widgetsPosition[c.slot].Get());

    // The old piece shrinks away and is gone once its 0.3 s are over; the new one slides in.
    h.StepSeconds(0.25f);
    ASSERT_TRUE(old);
    EXPECT_LT(old->rectTransform().localScale().x, 0.9f);
    h.StepSeconds(0.3f);
    EXPECT_FALSE(old);
    EXPECT_TRUE(turned.gameObject()->activeSelf());
    EXPECT_EQ(turned.rectTransform().localPosition(), turned.oldPosition);
    EXPECT_EQ(b.curState, GameState::None);
}

INSTANTIATE_TEST_SUITE_P(Table, BoardTurn,
                         ::testing::Values(TurnCase{"LeftOfAFullTray", {}, 0, 0},
                                           TurnCase{"MiddleOfAFullTray", {}, 1, 1},
                                           TurnCase{"RightOfAFullTray", {}, 2, 2},
                                           TurnCase{"RightAfterLeftPlaced", {0}, 2, 1},
                                           TurnCase{"RightAfterMiddlePlaced", {1}, 2, 1},
                                           TurnCase{"MiddleAfterLeftPlaced", {0}, 1, 0},
                                           TurnCase{"RightAfterLeftAndMiddlePlaced", {0, 1}, 2, 0},
                                           TurnCase{"LeftAfterMiddlePlaced", {1}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

using BoardTurnCounts = BoardSetups;

// With the crowns of a level all handed out, new pieces carry hearts. Turning a heart piece into
// one that cannot carry a special block (8 -> 7) gives its heart back; turning that one into a piece
// that can (7 -> 11) hands the heart out again. After every turn the count of generated hearts is
// exactly the hearts in the tray.
TEST_F(BoardTurnCounts, ATurnGivesBackTheSpecialBlocksOfTheOldPiece) {
    MainController::Playmode = MainController::PlayMode::Level;
    MainController::TotalTarget = 3;
    MainGameController& b = Load(2);
    AllTextManager& state = *AllTextManager::Instance();
    state.Restart();
    state.TaajBlockGenerateNum = 3;
    GiveTray({8, 7, 7});
    ASSERT_EQ(SpecialBlocksInTray(), (std::pair{1, 0}));
    ASSERT_EQ(state.HeartBlockGenerateNum, 1);

    AllTextManager::IsRotate = true;
    b.ReplaceWidget(0);
    EXPECT_EQ(b.widgets[0]->id, 7);
    EXPECT_EQ(SpecialBlocksInTray(), (std::pair{0, 0}));
    EXPECT_EQ(state.HeartBlockGenerateNum, 0);
    EXPECT_EQ(state.TaajBlockGenerateNum, 3);

    b.ReplaceWidget(0);
    EXPECT_EQ(b.widgets[0]->id, 11);
    EXPECT_EQ(SpecialBlocksInTray(), (std::pair{1, 0}));
    EXPECT_EQ(state.HeartBlockGenerateNum, 1);
    EXPECT_TRUE(AllTextManager::IsRotate);  // the turn stays bought until a piece lands
}

// Free cells in horizontal pairs only, two in every row and column: the two-cell bar fits lying
// down, never standing up, and no single drop completes a line.
std::vector<CellCoord> HorizontalPairs() {
    std::vector<CellCoord> free;
    for (int r = 0; r < 10; ++r) {
        free.push_back({r, (3 * r) % 10});
        free.push_back({r, (3 * r + 1) % 10});
    }
    return free;
}

struct TurnEndCase {
    const char* name;
    bool turnActive;
};
void PrintTo(const TurnEndCase& c, std::ostream* out) {
    *out << c.name;
}

class BoardTurnEnd : public BoardSetups, public ::testing::WithParamInterface<TurnEndCase> {};

// Turning the only piece that fits (4, lying) into one that fits nowhere (2, standing) ends the game
// two seconds later, unless the turn power-up is active.
TEST_P(BoardTurnEnd, ATurnThatLeavesNothingFittingEndsTheGameAfterTwoSeconds) {
    const TurnEndCase c = GetParam();
    MainGameController& b = Load(2);
    FillAllBut(HorizontalPairs());
    GiveTray({4, 19, 19});
    ASSERT_FALSE(b.CheckGameEnd());
    AllTextManager::IsRotate = c.turnActive;
    b.ReplaceWidget(0);
    ASSERT_EQ(b.widgets[0]->id, 2);
    if (c.turnActive) {
        EXPECT_EQ(b.curState, GameState::None);
        h.StepSeconds(3.0f);
        EXPECT_EQ(b.curState, GameState::None);
        EXPECT_EQ(b.backLifeNum, 0);
        EXPECT_TRUE(reports.events.empty());
        return;
    }
    EXPECT_EQ(b.curState, GameState::Fail);
    const int frames = FramesUntil([this] { return EndStepRan(); });
    EXPECT_NEAR(frames, 120, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, BoardTurnEnd,
                         ::testing::Values(TurnEndCase{"TurnUsedUp", false}, TurnEndCase{"TurnActive", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
