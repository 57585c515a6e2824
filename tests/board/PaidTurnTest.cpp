// The paid turn as the player meets it: the rotate button and its price, the turn buttons beside the
// waiting pieces while the turn lasts, the landing that uses it up, and the game end a turn can
// reach or call off. Also the refresh's hand-back of heart and crown blocks, which the turn shares.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/AllTextManager.h"
#include "core/UserData.h"
#include "engine/Harness.h"
#include "screens/MainController.h"
#include "tests/board/BoardSetups.h"

namespace {

using engine::Harness;

class PaidTurn : public BoardSetups {
  protected:
    static bool Shown(std::string_view name) {
        const engine::GameObject* object = Harness::Find(name);
        return object && object->activeInHierarchy();
    }
    static std::vector<bool> TurnButtonsShown() {
        return {Shown("TurnButton1"), Shown("TurnButton2"), Shown("TurnButton3")};
    }
};

struct PriceCase {
    const char* name;
    int coins;
    bool alreadyBought;
    int coinsAfter;
    bool bought;
    bool noticeShown;
};
void PrintTo(const PriceCase& c, std::ostream* out) {
    *out << c.name;
}

class PaidTurnPrice : public PaidTurn, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PaidTurnPrice, TheRotateButtonSellsOneTurnForSixtyCoins) {
    const PriceCase c = GetParam();
    Load(2);
    UserData::SetMoney(c.coins);
    AllTextManager::IsRotate = c.alreadyBought;
    ASSERT_EQ(TurnButtonsShown(), std::vector<bool>(3, false)) << "nothing to turn before the press";
    h.ClearCues();

    ASSERT_TRUE(h.Tap("RotateBtn"));
    h.StepFrames(1);
    EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"button"});
    EXPECT_EQ(UserData::Money(), c.coinsAfter);
    EXPECT_EQ(AllTextManager::IsRotate, c.bought);
    EXPECT_EQ(Shown("CoinsNotEnoughPanel"), c.noticeShown);
    EXPECT_EQ(TurnButtonsShown(), std::vector<bool>(3, c.bought));
}

INSTANTIATE_TEST_SUITE_P(Table, PaidTurnPrice,
                         ::testing::Values(PriceCase{"FiftyNineCoins", 59, false, 59, false, true},
                                           PriceCase{"SixtyCoins", 60, false, 0, true, false},
                                           PriceCase{"AlreadyBoughtCostsNothing", 200, true, 200, true,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The turn buttons stand beside the pieces that wait: a placed piece's slot has none, and the next
// landing ends the turn, hiding them all.
TEST_F(PaidTurn, TheTurnButtonsFollowTheWaitingPiecesUntilAPieceLands) {
    MainGameController& b = Load(2);
    UserData::SetMoney(500);
    GiveTray({4, 8, 3});
    ASSERT_TRUE(LandOn(Waiting(0), {2, 2}));
    Settle();
    ASSERT_TRUE(h.Tap("RotateBtn"));
    h.StepFrames(1);
    EXPECT_EQ(TurnButtonsShown(), (std::vector<bool>{false, true, true}));

    // The right-hand button turns the right-hand piece (3 -> 6), now list entry 1, and the turn lasts.
    ASSERT_TRUE(h.Tap("TurnButton3"));
    h.StepSeconds(0.5f);
    ASSERT_EQ(b.widgets.size(), 2u);
    EXPECT_EQ(b.widgets[0]->id, 8);
    EXPECT_EQ(b.widgets[1]->id, 6);
    ASSERT_TRUE(h.Tap("TurnButton3"));
    h.StepSeconds(0.5f);
    EXPECT_EQ(b.widgets[1]->id, 3);
    EXPECT_TRUE(AllTextManager::IsRotate);
    EXPECT_EQ(TurnButtonsShown(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(UserData::Money(), 440) << "one purchase, any number of turns";

    ASSERT_TRUE(LandOn(Waiting(0), {6, 6}));
    h.StepFrames(1);
    EXPECT_FALSE(AllTextManager::IsRotate);
    EXPECT_EQ(TurnButtonsShown(), std::vector<bool>(3, false));
}

// Free cells on the diagonal only: no piece but the single block fits, in any of its turns. A bought
// turn then does not hold the end off: turning ends the turn and the game.
TEST_F(PaidTurn, WithNoTurnThatFitsATurnEndsTheTurnAndTheGame) {
    MainGameController& b = Load(2);
    FillAllBut({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}});
    GiveTray({2, 6, 19});
    AllTextManager::IsRotate = true;
    h.StepFrames(1);
    ASSERT_EQ(b.curState, GameState::None);

    ASSERT_TRUE(h.Tap("TurnButton1"));
    EXPECT_EQ(b.widgets[0]->id, 4);
    EXPECT_FALSE(AllTextManager::IsRotate);
    EXPECT_EQ(b.curState, GameState::Fail);
    h.StepFrames(1);
    EXPECT_EQ(TurnButtonsShown(), std::vector<bool>(3, false));
    EXPECT_NEAR(FramesUntil([this] { return EndStepRan(); }), 120, 2);
}

// Only lying pairs are free: the standing bar (2) fits nowhere and the game starts to end. A turn
// bought and used while the end counts down makes it the lying bar (4), which fits: when the delay
// is over the board looks again and the game goes on.
TEST_F(PaidTurn, ATurnDuringTheEndDelayThatMakesAPieceFitCallsTheEndOff) {
    MainGameController& b = Load(2);
    std::vector<CellCoord> pairs;
    for (int r = 0; r < 10; ++r) {
        pairs.push_back({r, (3 * r) % 10});
        pairs.push_back({r, (3 * r + 1) % 10});
    }
    FillAllBut(pairs);
    GiveTray({2, 19, 19});
    ASSERT_TRUE(b.CheckGameEnd());
    b.GameEnd(2);  // as the tray refill does
    h.StepSeconds(0.5f);
    UserData::SetMoney(100);
    ASSERT_TRUE(h.Tap("RotateBtn"));
    ASSERT_TRUE(h.Tap("TurnButton1"));
    ASSERT_EQ(b.widgets[0]->id, 4);

    h.StepSeconds(2.0f);
    EXPECT_EQ(b.curState, GameState::None);
    EXPECT_EQ(b.backLifeNum, 0) << "no game-over offer";
    EXPECT_EQ(Harness::Find("GameOverAdDialog(Clone)"), nullptr);
    EXPECT_TRUE(reports.events.empty()) << "no game over reported";
    // The turned piece lands in the top row's free pair.
    const Wood* fitting = nullptr;
    for (auto& wood : b.allWood)
        if (!fitting && wood->rowNum == 0 && b.CanCombine(Waiting(0), *wood, nullptr)) fitting = wood.Get();
    ASSERT_NE(fitting, nullptr);
    EXPECT_TRUE(LandOn(Waiting(0), {fitting->rowNum, fitting->columnNum}));
}

// The refresh hands back the heart and crown blocks of the pieces it throws away, as a turn does:
// the count of hearts handed out is what the new tray carries.
TEST_F(PaidTurn, ARefreshGivesBackTheSpecialBlocksOfTheDiscardedPieces) {
    MainController::Playmode = MainController::PlayMode::Level;
    MainController::TotalTarget = 3;
    MainGameController& b = Load(2);
    AllTextManager& state = *AllTextManager::Instance();
    state.Restart();
    state.TaajBlockGenerateNum = 3;  // the crowns are all handed out: new pieces carry hearts
    GiveTray({8, 10, 19});
    ASSERT_EQ(SpecialBlocksInTray(), (std::pair{3, 0}));
    ASSERT_EQ(state.HeartBlockGenerateNum, 3);
    UserData::SetMoney(100);

    ASSERT_TRUE(h.Tap("RefreshBtn"));
    h.StepSeconds(0.3f);
    ASSERT_TRUE(h.Tap("TipPanel/Frame/OkButton"));  // the refresh asks first
    h.StepSeconds(0.6f);
    ASSERT_EQ(b.widgets.size(), 3u);
    EXPECT_EQ(state.HeartBlockGenerateNum, SpecialBlocksInTray().first);
    EXPECT_EQ(state.TaajBlockGenerateNum, 3);
    EXPECT_EQ(UserData::Money(), 40);
}

}  // namespace
