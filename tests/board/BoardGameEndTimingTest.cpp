// When a game ends: the end step waits 0 s after a landing that cleared nothing, 1 s after one that
// cleared lines, 2 s after a tray refill or a refresh that left nothing fitting; and the game-over
// offer stands only before the first end of a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MainGameUIController.h"
#include "board/WidgetSupplyRules.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "economy/LoseDialog.h"
#include "engine/Random.h"
#include "tests/board/BoardSetups.h"

namespace {

// One free cell in every row and column, none next to another: a single cell fits, nothing bigger,
// and filling one completes its row and its column.
std::vector<CellCoord> LoneCells() {
    std::vector<CellCoord> free;
    for (int r = 0; r < 10; ++r)
        free.push_back({r, (3 * r) % 10});
    return free;
}

// Two free cells in every row and column, side by side in the row: filling one completes nothing.
std::vector<CellCoord> CellPairs() {
    std::vector<CellCoord> free;
    for (int r = 0; r < 10; ++r) {
        free.push_back({r, (3 * r) % 10});
        free.push_back({r, (3 * r + 1) % 10});
    }
    return free;
}

class BoardEndTiming : public BoardSetups {
  protected:
    // Seeds the random source so that the next three tray draws at score 0 bring no single cell,
    // which is the only piece that fits on LoneCells(). The caller checks the tray it got.
    void SeedForATrayWithoutSingleCells() {
        for (uint64_t seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            bool single = false;
            for (int draw = 0; draw < 3; ++draw)
                single = single || GetWidgetId(0, GameModel::Ten) == 1;
            if (!single) {
                engine::Random::Seed(seed);
                return;
            }
        }
    }
    bool TrayHoldsASingleCell() {
        for (auto& widget : board().widgets)
            if (widget && widget->id == 1) return true;
        return false;
    }
};

TEST_F(BoardEndTiming, ALandingThatClearedNothingEndsAtOnce) {
    MainGameController& b = Load(2);
    FillAllBut(CellPairs());
    GiveTray({1, 19, 19});
    ASSERT_TRUE(LandOn(Waiting(0), {0, 0}));
    EXPECT_EQ(b.elinimateCount, 0);
    EXPECT_EQ(b.curState, GameState::Fail);
    // A delay of 0 runs in the next frame's routines.
    EXPECT_LE(FramesUntil([this] { return EndStepRan(); }), 1);
}

TEST_F(BoardEndTiming, ALandingThatClearedLinesEndsOneSecondLater) {
    MainGameController& b = Load(2);
    FillAllBut(LoneCells());
    GiveTray({1, 19, 19});
    ASSERT_TRUE(LandOn(Waiting(0), {0, 0}));
    EXPECT_EQ(b.elinimateCount, 2);  // row 0 and column 0
    EXPECT_EQ(b.curState, GameState::Fail);
    EXPECT_NEAR(FramesUntil([this] { return EndStepRan(); }), 60, 1);
}

// The last piece of the tray lands; the refill brings three pieces of which none fits.
TEST_F(BoardEndTiming, ARefillThatFitsNowhereEndsTwoSecondsLater) {
    MainGameController& b = Load(2);
    // The pairs of every row but the first lose a cell: what the landing on (0, 1) leaves free are
    // lone cells, and no line is complete.
    FillAllBut(CellPairs());
    std::vector<CellCoord> partners;
    for (int r = 1; r < 10; ++r)
        partners.push_back({r, (3 * r + 1) % 10});
    Fill(partners);
    GiveTray({1});
    BurloWidget& last = Waiting(0);
    const engine::Vec2 offset = PickUp(last);
    h.MoveTo(b.CellPosition({0, 1}) - offset);
    SeedForATrayWithoutSingleCells();
    h.Release();
    ASSERT_TRUE(b.PlacementInProgress());
    ASSERT_GE(FramesUntil([&] { return !b.PlacementInProgress(); }, 30), 0);
    ASSERT_EQ(b.widgets.size(), 3u);
    ASSERT_FALSE(TrayHoldsASingleCell());
    EXPECT_EQ(b.curState, GameState::Fail);
    EXPECT_NEAR(FramesUntil([this] { return EndStepRan(); }), 120, 1);
}

TEST_F(BoardEndTiming, ARefreshThatFitsNowhereEndsTwoSecondsLater) {
    MainGameController& b = Load(2);
    FillAllBut(LoneCells());
    GiveTray({1, 1, 1});
    UserData::Money(100);
    Core::Keys::MainGameRefreshDontTip.Set(1);  // the refresh itself, without its tip panel
    SeedForATrayWithoutSingleCells();
    h.Tap("RefreshBtn");
    ASSERT_EQ(UserData::Money(), 40);
    ASSERT_FALSE(TrayHoldsASingleCell());
    EXPECT_EQ(b.curState, GameState::Fail);
    EXPECT_NEAR(FramesUntil([this] { return EndStepRan(); }), 120, 1);
}

// The offer opens at the first end only: a second end of the same game (the player went on after
// the lose dialog) goes straight to the report and the lose dialog; a new game has its offer again.
TEST_F(BoardEndTiming, TheGameOverOfferStandsOnlyBeforeTheFirstEndOfAGame) {
    MainGameController& b = Load(2);
    const auto endOnce = [&](CellCoord cell) {
        GiveTray({1, 19, 19});
        ASSERT_TRUE(LandOn(Waiting(0), cell));
        ASSERT_EQ(b.elinimateCount, 0);
        h.StepFrames(2);
    };
    FillAllBut(CellPairs());
    endOnce({0, 0});
    EXPECT_NE(engine::Harness::Find("GameOverAdDialog(Clone)"), nullptr);
    EXPECT_TRUE(reports.events.empty());  // the report waits for the offer to close
    h.StepSeconds(3);
    ASSERT_NE(engine::Harness::Find("GameOverAdDialog(Clone)"), nullptr);  // until the player chooses
    EXPECT_TRUE(reports.events.empty());
    h.Tap("BackButton");
    h.StepSeconds(0.5f);
    EXPECT_EQ(engine::Harness::Find("GameOverAdDialog(Clone)"), nullptr);
    ASSERT_EQ(reports.events.size(), 1u);
    ASSERT_TRUE(LoseDialog::Instance());

    // The player goes on in the same game (as a continue of the lose dialog lets them).
    engine::Destroy(LoseDialog::Instance()->gameObject());
    h.StepFrames(1);
    endOnce({1, 3});
    EXPECT_EQ(engine::Harness::Find("GameOverAdDialog(Clone)"), nullptr);
    EXPECT_EQ(reports.events.size(), 2u);
    EXPECT_TRUE(LoseDialog::Instance());

    h.Tap(*LoseDialog::Instance()->retryButton->gameObject());
    h.StepSeconds(1.0f);
    ASSERT_EQ(b.backLifeNum, 0);
    FillAllBut(CellPairs());
    endOnce({0, 0});
    EXPECT_NE(engine::Harness::Find("GameOverAdDialog(Clone)"), nullptr);
    EXPECT_EQ(reports.events.size(), 2u);
}

}  // namespace
