// The hammer, direction and bomb power-ups: what each breaks, how arming takes and gives back stock,
// the locks by level, and the tap on a board block through the real input path — what it breaks,
// what it counts and what it must leave alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/AllTextManager.h"
#include "board/BoardGrid.h"
#include "board/GameDataSave.h"
#include "board/PlacementRules.h"
#include "board/PowerUpRules.h"
#include "core/Keys.h"
#include "engine/Harness.h"
#include "screens/MainController.h"
#include "tests/board/BoardSetups.h"

namespace {

using Cells = std::vector<CellCoord>;

// ---- What each power-up reaches ----

TEST(PowerUpRules, EachPowerUpBreaksItsShapeClippedAtTheEdges) {
    // A 3 x 3 block of cells in the top left corner, plus (0, 5) in row 0 and (5, 0) in column 0.
    const Cells blocks = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2},
                          {2, 0}, {2, 1}, {2, 2}, {0, 5}, {5, 0}};
    struct Case {
        const char* what;
        PowerUp powerUp;
        CellCoord tapped;
        Cells broken;
    };
    // The expected cells stand in the order of the blocks list, not sorted by row: that is why (0,
    // 5) and (5, 0) come last in the first direction case.
    const Case cases[] = {
        {"hammer: the tapped block only", PowerUp::Hammer, {1, 1}, {{1, 1}}},
        {"bomb in the corner: the 2 x 2 present there",
         PowerUp::Bomb,
         {0, 0},
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"bomb in the middle: the full 3 x 3",
         PowerUp::Bomb,
         {1, 1},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
        {"direction: row and column, the tapped block once",
         PowerUp::Direction,
         {0, 0},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {0, 5}, {5, 0}}},
        {"direction off the corner", PowerUp::Direction, {2, 1}, {{0, 1}, {1, 1}, {2, 0}, {2, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        Cells broken;
        // PowerUpTargets returns indexes into the list it was given, so they must be looked up in
        // that same list.
        for (const size_t i : PowerUpTargets(c.powerUp, c.tapped, blocks))
            broken.push_back(blocks[i]);
        EXPECT_EQ(broken, c.broken) << c.what;
    }
}

// Row 3 starts with three full cells and column 1 with one. The first release brings them to 2 and
// 0; the repeat and the never filled (6, 6) must not push any count lower.
TEST(PowerUpRules, ReleasingACellEmptiesItAndLowersItsCountsOnce) {
    BoardGrid grid(GameModel::Eight);
    const Cells row = {{3, 0}, {3, 1}, {3, 2}};
    CommitPlacement(grid, row);
    ReleaseCell(grid, {3, 1});
    EXPECT_EQ(grid.TypeAt({3, 1}), WoodType::Empty);
    EXPECT_EQ(grid.allRowBlockCount[3], 2);
    EXPECT_EQ(grid.allColumnBlockCount[1], 0);
    ReleaseCell(grid, {3, 1});  // already empty: nothing more comes off
    ReleaseCell(grid, {6, 6});
    EXPECT_EQ(grid.allRowBlockCount[3], 2);
    EXPECT_EQ(grid.allRowBlockCount[6], 0);
    EXPECT_EQ(grid.allColumnBlockCount[6], 0);
}

// ---- Arming, stock and locks on a board ----

class PowerUps : public BoardSetups {
  protected:
    MainGameController& Load(int theme) {
        MainGameController& b = BoardSetups::Load(theme);
        // Stand-ins where the scene has no panel of its own.
        for (engine::Ref<engine::GameObject>* panel :
             {&state().UnlockOnLevelPanel, &state().PowerPurchasePanel})
            if (!*panel) {
                *panel = engine::GameObject::Create("StandInPanel", b.gameObject());
                (*panel)->SetActive(false);
            }
        return b;
    }
    AllTextManager& state() { return *AllTextManager::Instance(); }
    // Reads the stored count. Tests that set no stock themselves rely on starting with 3 of each.
    static int Stock(PowerUp p) { return InfoOf(p).stock->Get(); }
    // Sets only the stored level. IsUnlocked also accepts MainController::LevelNum, so a test that
    // wants a lock closed needs both to be low.
    void Reach(int32_t level) { Core::Keys::MyLevelNum.Set(level); }
    // Goes through the click handlers of the manager, so the lock check, the taking of stock and
    // the refund of an earlier power-up all run.
    void Arm(PowerUp p) {
        switch (p) {
            case PowerUp::Hammer:
                return state().HammerPowerClick();
            case PowerUp::Direction:
                return state().DirectionPowerClick();
            case PowerUp::Bomb:
                return state().BombPowerClick();
        }
    }
    // Looks at the panel's own switch, not at its parents, and counts an unset reference as not
    // shown.
    bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }
    // Taps at the cell's position rather than on a chosen object, so an open panel could stand in
    // the way. The result of the tap is not checked, because some tests expect it to do nothing.
    void Tap(CellCoord cell) {
        h.Tap(board().CellPosition(cell));
        h.StepFrames(1);
    }
    // Asks the list of blocks, not the grid. The two are separate records, which is why tests
    // check both.
    bool Lies(CellCoord cell) {
        const Cells cells = board().BlockCells();
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    }
};

TEST_F(PowerUps, ArmingTwiceTakesOneAndSwitchingGivesTheFirstBack) {
    Load(1);
    // Level 46 opens all three locks, the bomb's being the last, so only the stock matters here.
    // The hammer goes 3, 2, back to 3 and down to 2 again, and returns to 3 when the bomb is
    // armed.
    Reach(46);
    Arm(PowerUp::Hammer);
    EXPECT_EQ(Stock(PowerUp::Hammer), 2);
    Arm(PowerUp::Hammer);
    EXPECT_EQ(Stock(PowerUp::Hammer), 2) << "given back, then taken again";
    Arm(PowerUp::Bomb);
    EXPECT_EQ(Stock(PowerUp::Hammer), 3);
    EXPECT_EQ(Stock(PowerUp::Bomb), 2);
    EXPECT_EQ(state().Armed(), PowerUp::Bomb);
    EXPECT_FALSE(state().IsHammerUse);
}

// Arming a power-up that cannot be used takes nothing, so the next arming gives nothing back.
TEST_F(PowerUps, ALockedOrEmptyPowerUpShowsItsPanelAndIsNeverRefunded) {
    struct Case {
        const char* what;
        int32_t reached;
        int hammerStock;
        bool unlockPanel, purchasePanel;
    };
    const Case cases[] = {
        {"locked below level 16", 15, 3, true, false},
        {"unlocked but none left", 46, 0, false, true},
    };
    // A refund given without a purchase would show at the end as a hammer stock of 4 in the first
    // case and 1 in the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(1);
        Reach(c.reached);
        Core::Keys::Hammer.Set(c.hammerStock);
        // Set anew in each round, because arming the direction power-up in an earlier round may
        // have taken one.
        Core::Keys::Direction.Set(3);
        Arm(PowerUp::Hammer);
        EXPECT_EQ(Stock(PowerUp::Hammer), c.hammerStock);
        EXPECT_TRUE(state().IsHammerUse) << "armed while its panel shows";
        EXPECT_EQ(Shown(state().UnlockOnLevelPanel), c.unlockPanel);
        EXPECT_EQ(Shown(state().PowerPurchasePanel), c.purchasePanel);
        Arm(PowerUp::Direction);
        EXPECT_EQ(Stock(PowerUp::Hammer), c.hammerStock) << "nothing was taken, nothing comes back";
    }
}

// Either source of the level is enough to open a lock, so each is tried while the other is too
// low.
TEST_F(PowerUps, EachLockOpensAtItsLevelFromTheStoredLevelOrTheOnePlayed) {
    struct Case {
        PowerUp powerUp;
        int32_t lockedAt, openAt;
    };
    for (const Case c :
         {Case{PowerUp::Hammer, 15, 16}, {PowerUp::Direction, 30, 31}, {PowerUp::Bomb, 45, 46}}) {
        SCOPED_TRACE(std::string(InfoOf(c.powerUp).name));
        // The previous round left its opening level here, which would keep the next lock from
        // being tested by the stored level alone.
        MainController::LevelNum = 0;
        Reach(c.lockedAt);
        EXPECT_FALSE(IsUnlocked(c.powerUp));
        Reach(c.openAt);
        EXPECT_TRUE(IsUnlocked(c.powerUp));
        // Level 1 is below every lock, so only LevelNum can open it now.
        Reach(1);
        MainController::LevelNum = c.openAt;  // a level started directly
        EXPECT_TRUE(IsUnlocked(c.powerUp));
    }
}

TEST_F(PowerUps, AFreshArcadeGameHasEveryPowerUpLocked) {
    Load(2);
    for (const PowerUp p : kPowerUps) {
        SCOPED_TRACE(std::string(InfoOf(p).name));
        // The panel shown for the previous power-up is closed first; left open, it would satisfy
        // the check below even if this arming showed nothing.
        state().UnlockOnLevelPanel->SetActive(false);
        Arm(p);
        EXPECT_TRUE(Shown(state().UnlockOnLevelPanel));
        EXPECT_EQ(Stock(p), 3);
    }
}

// ---- The tap ----

TEST_F(PowerUps, ACornerBombBreaksTheTwoByTwoThereAndFreesTheCells) {
    MainGameController& b = Load(1);
    Reach(46);
    // Seven blocks, four of them within reach of a bomb on (0, 0). What remains is (0, 2), (2, 0)
    // and (2, 2), so row 0 and column 0 each fall from 3 to 1 and row 1 from 2 to 0.
    Fill({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 2}});
    const int32_t score = b.score;
    Arm(PowerUp::Bomb);
    // Cleared after arming, so the bomb cue found below was played by the tap.
    h.ClearCues();
    Tap({0, 0});
    // A broken cell must be free in three places that have to agree: the list of blocks, the grid
    // and the cell object's own type.
    for (const CellCoord gone : Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        EXPECT_FALSE(Lies(gone)) << gone.row << "," << gone.column;
        EXPECT_EQ(b.grid.TypeAt(gone), WoodType::Empty);
        EXPECT_EQ(b.allWood[b.grid.Index(gone)]->type, WoodType::Empty);
    }
    EXPECT_EQ(b.allBlock.size(), 3u);
    EXPECT_EQ(b.grid.allRowBlockCount[0], 1);
    EXPECT_EQ(b.grid.allColumnBlockCount[0], 1);
    EXPECT_EQ(b.grid.allRowBlockCount[1], 0);
    EXPECT_EQ(b.score, score) << "power-ups give no score";
    EXPECT_EQ(Stock(PowerUp::Bomb), 2);
    EXPECT_EQ(state().Armed(), std::nullopt);
    const std::vector<std::string> cues = h.PlayedCues();
    EXPECT_NE(std::find(cues.begin(), cues.end(), "bomb"), cues.end());
    h.StepSeconds(2);
    EXPECT_EQ(b.allBlock.size(), 3u) << "one tap, one bomb";
}

TEST_F(PowerUps, ADirectionTapCountsTheCrossingHeartOnce) {
    MainGameController& b = Load(1);
    Reach(31);
    // Row 2 and column 2 cross at (2, 2), where the heart goes. A heart reached once by the row
    // and once by the column would count 2. The block at (5, 5) is in neither line and must
    // survive.
    Fill({{2, 0}, {2, 1}, {2, 3}, {0, 2}, {4, 2}, {5, 5}});
    PutBlock({2, 2}, "Heartblock");
    Arm(PowerUp::Direction);
    Tap({2, 2});
    EXPECT_EQ(state().HeartBlockBrokenNum, 1);
    EXPECT_EQ(b.BlockCells(), (Cells{{5, 5}}));
    EXPECT_EQ(b.grid.allRowBlockCount[2], 0);
    EXPECT_EQ(b.grid.allColumnBlockCount[2], 0);
}

TEST_F(PowerUps, BreakingTheLastHeartAndCrownWinsTheLevel) {
    MainController::Playmode = MainController::PlayMode::Level;
    // Opens the hammer without touching the stored level, as 16 is the first level that has it.
    MainController::LevelNum = 16;
    MainController::TotalTarget = 1;
    Load(2);
    PutBlock({4, 4}, "Heartblock");
    PutBlock({4, 5}, "Tajblock");
    Arm(PowerUp::Hammer);
    Tap({4, 4});
    EXPECT_EQ(state().HeartBlockBrokenNum, 1);
    // With a target of 1 the heart alone is not enough; the crown is still owed.
    EXPECT_FALSE(state().Won());
    // A tap that breaks something uses up the armed power-up, so the second block needs a new
    // arming.
    Arm(PowerUp::Hammer);
    Tap({4, 5});
    h.StepFrames(1);
    EXPECT_EQ(state().TaajBlockBrokenNum, 1);
    EXPECT_TRUE(state().Won());
}

TEST_F(PowerUps, ATapBreaksNothingWithoutAPowerUpPaidFor) {
    struct Case {
        const char* what;
        int32_t reached;
        int hammerStock;
        bool arm;
    };
    const Case cases[] = {
        {"nothing armed", 46, 3, false},
        {"armed while locked", 1, 3, true},
        {"armed with none left", 46, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainGameController& b = Load(1);
        Reach(c.reached);
        Core::Keys::Hammer.Set(c.hammerStock);
        Fill({{3, 3}});
        if (c.arm) Arm(PowerUp::Hammer);
        // Both panels are closed so that the tap can reach the block. Otherwise an open panel
        // might swallow it and the test would pass without trying the rule.
        state().UnlockOnLevelPanel->SetActive(false);
        state().PowerPurchasePanel->SetActive(false);
        Tap({3, 3});
        EXPECT_TRUE(Lies({3, 3}));
        EXPECT_EQ(b.grid.TypeAt({3, 3}), WoodType::Full);
        EXPECT_EQ(Stock(PowerUp::Hammer), c.hammerStock);
    }
}

// Bought (or won by a video) after arming: the stock is there now, so the tap takes one and breaks.
TEST_F(PowerUps, APowerUpStockedAfterArmingIsPaidByTheTap) {
    Load(1);
    Reach(16);
    // With nothing in stock the arming takes nothing, so the payment is still open when the stock
    // becomes 3. The tap takes that one, which leaves 2.
    Core::Keys::Hammer.Set(0);
    Fill({{3, 3}});
    Arm(PowerUp::Hammer);
    state().PowerPurchasePanel->SetActive(false);
    Core::Keys::Hammer.Set(3);
    Tap({3, 3});
    EXPECT_FALSE(Lies({3, 3}));
    EXPECT_EQ(Stock(PowerUp::Hammer), 2);
}

TEST_F(PowerUps, ATapOnAWaitingPieceBreaksNothingAndKeepsThePowerUpArmed) {
    MainGameController& b = Load(1);
    Reach(16);
    Fill({{3, 3}});
    // Arming already took one, from 3 to 2. The stock must still be 2 at the end: neither refunded
    // nor charged a second time.
    Arm(PowerUp::Hammer);
    BurloWidget& piece = Waiting(0);
    h.Tap(*piece.gameObject());
    h.StepSeconds(0.5f);
    EXPECT_TRUE(state().IsHammerUse);
    EXPECT_EQ(b.allBlock.size(), 1u);
    // A tray block told directly is no target either.
    BurloBlock* trayBlock = piece.gameObject()->GetComponentInChildren<BurloBlock>(true);
    ASSERT_NE(trayBlock, nullptr);
    // Calling the block directly skips the touch handling, so the refusal has to come from the
    // block itself.
    trayBlock->BlockClick();
    EXPECT_TRUE(state().IsHammerUse);
    EXPECT_EQ(Stock(PowerUp::Hammer), 2);
}

// The fall switches a block's face off for touches; taken from the pool again and landed, it must
// take the next tap.
TEST_F(PowerUps, ABlockReusedFromThePoolTakesTapsAgain) {
    MainGameController& b = Load(1);
    Reach(16);
    Fill({{3, 3}});
    // Kept only to compare identities after the block has left the list and come back.
    engine::GameObject* first = b.allBlock.front()->gameObject();
    Arm(PowerUp::Hammer);
    Tap({3, 3});
    // The wait must outlast the fall. If the block were not yet in the pool, the next Fill would
    // use another one and the reuse would go untested, which the assertion below catches.
    h.StepSeconds(2.5f);  // fallen and back in the pool
    Fill({{6, 6}});
    ASSERT_EQ(b.allBlock.front()->gameObject(), first) << "the pool gave the same block back";
    Arm(PowerUp::Hammer);
    Tap({6, 6});
    EXPECT_TRUE(b.allBlock.empty());
}

TEST_F(PowerUps, EachTapPlaysItsEffectThereAndTheEffectRemovesItself) {
    Load(1);
    Reach(46);
    const engine::GameObject* layer = state().ParticleParent.Get();
    ASSERT_NE(layer, nullptr);
    struct Case {
        PowerUp powerUp;
        const char* effect;
    };
    for (const Case c : {Case{PowerUp::Hammer, "HammerParticle"},
                         {PowerUp::Direction, "DirectionParticle"},
                         {PowerUp::Bomb, "BombParticle"}}) {
        SCOPED_TRACE(c.effect);
        Fill({{4, 4}});
        // Read before the tap, because the broken block leaves the list and its position could no
        // longer be asked for.
        const engine::Vec2 at = board().allBlock.back()->gameObject()->rectTransform().position();
        Arm(c.powerUp);
        Tap({4, 4});
        // Exactly one child also means that the effect of the round before has gone, so child 0 is
        // the one just played.
        ASSERT_EQ(layer->childCount(), 1u);
        const engine::GameObject* effect = layer->GetChild(0);
        EXPECT_EQ(effect->name(), c.effect);
        EXPECT_LT(engine::Vec2::Distance(effect->rectTransform().position(), at), 1.0f)
            << "played on the tapped block";
        h.StepSeconds(1.5f);
        EXPECT_EQ(layer->childCount(), 0u) << "gone once its particles have died";
    }
}

TEST_F(PowerUps, AnArcadeGameIsSavedWithoutTheBrokenBlocks) {
    MainGameController& b = Load(2);
    Reach(16);
    Fill({{3, 3}, {3, 4}});
    // Saves both blocks first. The test does not save again after the tap, so a record with only
    // column 4 left proves that the tap itself rewrote it.
    b.SaveOrClearGame();
    Arm(PowerUp::Hammer);
    Tap({3, 3});
    const std::optional<LevelData> saved = GameDataSave::ReadArcadeGame(b.gameModel);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->AllBlock.size(), 1u);
    EXPECT_EQ(saved->AllBlock.front().ColumnNum, 4);
    // Removes the stored game, so that it is not left behind for a later load.
    GameDataSave::DataClear(b.gameModel);
}

TEST_F(PowerUps, AContinueBombLeavesThePlayersArmedPowerUpAlone) {
    MainGameController& b = Load(1);
    Reach(46);
    Fill({{0, 0}, {0, 1}, {5, 5}});
    Arm(PowerUp::Hammer);
    // Naming the power-up in the call bypasses the armed one and the stock. The bomb breaks (0, 0)
    // and (0, 1) for free, so its stock stays at 3, while the hammer stays armed and paid for at
    // 2.
    b.allBlock.front()->BlockClick(PowerUp::Bomb);
    EXPECT_EQ(b.BlockCells(), (Cells{{5, 5}}));
    EXPECT_TRUE(state().IsHammerUse);
    EXPECT_EQ(Stock(PowerUp::Hammer), 2);
    EXPECT_EQ(Stock(PowerUp::Bomb), 3);
}

}  // namespace
