// The Levels target and its win: the one table of 56 targets, a direct start of a level, the
// counters of what is left to break, the win the moment both counts reach the target (once, with
// one fanfare, the board stopped, only the win dialog even when the same landing ends the game), and
// the win dialog's reward and next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/AllTextManager.h"
#include "board/LevelDump.h"
#include "challenge/WinDialog.h"
#include "content/LevelStart.h"
#include "content/LevelTargets.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "economy/LoseDialog.h"
#include "screens/SceneNames.h"
#include "tests/board/BoardSetups.h"

namespace {

// Level n sits at index n - 1 of the table. The inner loop starts one past the first level of a
// theme, so the step from one theme to the next (15 to 16, say) is not compared and the target may
// drop there. Equal neighbours pass as well.
TEST(LevelTargets, FiftySixTargetsRisingWithinEachTheme) {
    const std::vector<int32_t>& table = content::LevelTargets();
    ASSERT_EQ(table.size(), 56u);
    EXPECT_GT(*std::min_element(table.begin(), table.end()), 0);
    for (const auto& [first, last] : {std::pair{1, 15}, {16, 30}, {31, 45}, {46, 56}})
        for (int level = first + 1; level <= last; ++level)
            EXPECT_GE(table[static_cast<size_t>(level - 1)], table[static_cast<size_t>(level - 2)])
                << "level " << level;
    // Numbers outside 1 to 56 are clamped: 0 takes the first target and 57 the last.
    EXPECT_EQ(content::LevelTargetOf(0), table.front());
    EXPECT_EQ(content::LevelTargetOf(57), table.back());
}

TEST(LevelStart, ALevelPlaysInLevelsModeOnItsThemeWithItsTarget) {
    struct Case {
        int32_t level;
        std::string_view scene;
    };
    // The first and the last level of each theme, so that a border moved by one level shows up.
    for (const Case c : {Case{1, "GrassTheme"},
                         {15, "GrassTheme"},
                         {16, "SandTheme"},
                         {30, "SandTheme"},
                         {31, "IceTheme"},
                         {45, "IceTheme"},
                         {46, "SpaceTheme"},
                         {56, "SpaceTheme"}}) {
        // One call does both jobs: it returns the scene to load and sets the static mode, level
        // number and target that the next lines read.
        EXPECT_EQ(content::EnterLevel(c.level), c.scene) << c.level;
        EXPECT_EQ(MainController::Playmode, MainController::PlayMode::Level);
        EXPECT_EQ(MainController::LevelNum, c.level);
        EXPECT_EQ(MainController::TotalTarget, content::LevelTargets()[static_cast<size_t>(c.level - 1)]);
    }
    // These values are static and outlive the test, so they are put back for whatever runs next in
    // the same process.
    MainController::Playmode = MainController::PlayMode::Arcade;
    MainController::LevelNum = 0;
    MainController::TotalTarget = 0;
}

// Puts level 7 with a target of 5 in place before a board is loaded. A test that wants Arcade or
// another target overwrites the statics ahead of its own Load.
class LevelWin : public BoardSetups {
  protected:
    LevelWin() {
        MainController::Playmode = MainController::PlayMode::Level;
        MainController::LevelNum = 7;
        MainController::TotalTarget = 5;
    }
    AllTextManager& state() { return *AllTextManager::Instance(); }
    // Looks the dialog up by object name, so null means that no win dialog has been opened.
    static engine::GameObject* WinDialogShown() { return engine::Harness::Find("WinDialog(Clone)"); }
    static int Count(const std::vector<std::string>& cues, const std::string& cue) {
        return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
    }
};

TEST_F(LevelWin, TheCountersShowWhatIsLeftAndNeverGoBelowZero) {
    Load(2);
    state().HeartBlockBrokenNum = 2;
    state().TaajBlockBrokenNum = 7;
    // The counts are written straight into the state, so a frame has to run before the labels are
    // read. 5 - 2 leaves 3 hearts; 5 - 7 would be -2 and is shown as 0.
    h.StepFrames(1);
    EXPECT_EQ(engine::Harness::TextOf("Hearts"), "3");
    EXPECT_EQ(engine::Harness::TextOf("Crowns"), "0");
    const nlohmann::json dump = LevelDump();
    EXPECT_EQ(dump["number"], 7);
    EXPECT_EQ(dump["target"], 5);
    EXPECT_EQ(dump["hearts"], 3);
    EXPECT_EQ(dump["crowns"], 0);
    // Seven crowns do not make up for the missing hearts: each count has to reach the target by
    // itself.
    EXPECT_EQ(dump["won"], false);
    EXPECT_EQ(dump["armed"], nullptr);
    EXPECT_EQ(WinDialogShown(), nullptr);
}

TEST_F(LevelWin, LevelsShowTheTargetAndArcadeTheBestScore) {
    Load(2);
    EXPECT_NE(engine::Harness::Find("LevelTarget"), nullptr);
    EXPECT_EQ(engine::Harness::Find("BestScore"), nullptr);
    EXPECT_EQ(engine::Harness::TextOf("LevelNumber"), "Level 7");
    // The mode changes between the two loads, because the second board is the one that must come
    // up with the best score in place of the target.
    MainController::Playmode = MainController::PlayMode::Arcade;
    MainController::TotalTarget = 0;
    Load(2);
    EXPECT_EQ(engine::Harness::Find("LevelTarget"), nullptr);
    EXPECT_NE(engine::Harness::Find("BestScore"), nullptr);
    EXPECT_EQ(engine::Harness::TextOf("LevelNumber"), std::nullopt) << "no level number in Arcade";
}

TEST_F(LevelWin, BothCountsAtTheTargetWinOnceWithOneFanfareAndStopTheBoard) {
    MainGameController& b = Load(2);
    // Hearts are at the target and crowns one short, the nearest position that must not win yet.
    state().HeartBlockBrokenNum = 5;
    state().TaajBlockBrokenNum = 4;
    h.StepFrames(2);
    EXPECT_EQ(WinDialogShown(), nullptr);
    EXPECT_EQ(b.curState, GameState::None);

    // Cues heard so far are dropped, so that the count of "win" below covers just the winning
    // frame and what follows it.
    h.ClearCues();
    state().TaajBlockBrokenNum = 5;
    h.StepFrames(1);
    EXPECT_TRUE(state().Won());
    // A win stops the board through the same Fail state that a lost game uses, so Won() is what
    // tells the two apart.
    EXPECT_EQ(b.curState, GameState::Fail);
    h.StepSeconds(1);
    ASSERT_NE(WinDialogShown(), nullptr);
    state().TaajBlockBrokenNum = 6;  // more broken afterwards changes nothing
    h.StepSeconds(1);
    EXPECT_EQ(Count(h.PlayedCues(), "win"), 1);
    EXPECT_EQ(engine::Harness::TextOf("WinDialog(Clone)/Frame/Coins/CoinText"), "+50");
    // A piece without a group passes; one with a group must have its raycast blocking switched
    // off, or it could still be picked up under the dialog.
    for (auto& piece : b.widgets)
        EXPECT_FALSE(piece->group && piece->group->blocksRaycasts()) << "a waiting piece still takes touches";
    EXPECT_EQ(LevelDump()["won"], true);
}

TEST_F(LevelWin, ArcadeIsNeverWon) {
    MainController::Playmode = MainController::PlayMode::Arcade;
    // A target of 0 is met even by counts of 0, so the mode has to hold the win back, not the
    // counts.
    MainController::TotalTarget = 0;
    MainGameController& b = Load(2);
    h.StepSeconds(1);
    EXPECT_FALSE(state().Won());
    EXPECT_EQ(b.curState, GameState::None);
    EXPECT_EQ(WinDialogShown(), nullptr);
}

// The last crown lies on a row the landing completes; after the clear nothing in the tray fits. The
// landing wins, and the game does not also end: no game-over offer, no lose dialog, ever.
TEST_F(LevelWin, ALandingThatWinsAndEndsTheGameShowsOnlyTheWin) {
    MainController::TotalTarget = 1;
    MainGameController& b = Load(2);
    // The free diagonal keeps one gap in each row and column, so no line is full before the
    // landing. (3, 5) is left out of the fill to make room for the crown.
    std::vector<CellCoord> free;
    for (int i = 0; i < b.levelWidth; ++i)
        free.push_back({i, i});
    free.push_back({3, 5});
    FillAllBut(free);
    PutBlock({3, 5}, "Tajblock");
    // The hearts already stand at the target of 1, so the crown cleared with row 3 decides the
    // win.
    state().HeartBlockBrokenNum = 1;
    state().HeartBlockGenerateNum = state().TaajBlockGenerateNum = 1;
    GiveTray({1, 19, 19});  // a single cell, then two 3 x 3 squares that cannot fit
    ASSERT_TRUE(LandOn(Waiting(0), {3, 3}));
    EXPECT_EQ(state().TaajBlockBrokenNum, 1);
    ASSERT_TRUE(b.CheckGameEnd()) << "the position must be one that ends the game";
    // Long enough for a delayed game end to show itself; checking at once would prove little about
    // dialogs that come late.
    h.StepSeconds(4);
    EXPECT_NE(WinDialogShown(), nullptr);
    EXPECT_EQ(engine::Harness::Find("GameOverAdDialog(Clone)"), nullptr);
    EXPECT_EQ(LoseDialog::Instance(), nullptr);
    // Still 0: the game-over offer has not been used up by this landing.
    EXPECT_EQ(b.backLifeNum, 0);
}

TEST_F(LevelWin, ALostLevelAtAThousandPointsShowsItsLoseDialogAndStoresTheUnlock) {
    MainGameController& b = Load(2);
    // Stored as 1 first, so that the 0 read at the end must have been written by this end of the
    // game.
    Core::Keys::LockChallenge.Set(1);
    b.score = 1000;
    b.ShowGameEnd();
    h.StepSeconds(0.5f);
    EXPECT_NE(LoseDialog::Instance(), nullptr);
    EXPECT_EQ(engine::Harness::Find("ChallengeUnlockDialog(Clone)"), nullptr);
    EXPECT_EQ(Core::Keys::LockChallenge.Get(), 0);
}

class WinDialogLevels : public LevelWin {
  protected:
    // Opens the dialog for a level without playing it. EnterLevel replaces the fixture's level 7
    // and target 5, and its scene name is turned into the build index that Load takes.
    engine::GameObject& WinAt(int32_t level) {
        Load(SceneNames::BuildIndexOf(content::EnterLevel(level)));
        WinDialog::ShowDialog(10);
        h.StepSeconds(0.6f);
        engine::GameObject* dialog = WinDialogShown();
        // EXPECT_NE rather than ASSERT_NE, since gtest's fatal checks cannot be used in a function
        // that returns a value.
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static WinDialog& Of(engine::GameObject& dialog) { return *dialog.GetComponent<WinDialog>(); }
};

TEST_F(WinDialogLevels, NextPaysFiftyOpensTheNextLevelAndLoadsItsTheme) {
    struct Case {
        int32_t level;
        int32_t storedBefore;
        int32_t storedAfter;
        std::string_view scene;
    };
    // Levels 15, 30 and 45 end a theme, so Next leads to another scene, while 3 stays in its own.
    // For level 45 the stored progress is already 50 and must stay there: replaying an old level
    // does not lower it.
    for (const Case c : {Case{15, 1, 16, "SandTheme"},
                         {30, 30, 31, "IceTheme"},
                         {45, 50, 50, "SpaceTheme"},
                         {3, 3, 4, "GrassTheme"}}) {
        SCOPED_TRACE(c.level);
        Core::Keys::MyLevelNum.Set(c.storedBefore);
        UserData::Money(100);
        WinDialog& dialog = Of(WinAt(c.level));
        EXPECT_EQ(engine::Harness::TextOf("WinDialog(Clone)/Frame/Message"),
                  "Level " + std::to_string(c.level) + "\nCompleted");
        h.Tap(*dialog.nextButton->gameObject());
        h.Tap(*dialog.homeButton->gameObject());  // stopped after the first press
        // Level number, target and stored progress change with the press itself, before time moves
        // on; the coins are read a second later.
        EXPECT_EQ(MainController::LevelNum, c.level + 1);
        EXPECT_EQ(MainController::TotalTarget, content::LevelTargetOf(c.level + 1));
        EXPECT_EQ(Core::Keys::MyLevelNum.Get(), c.storedAfter);
        h.StepSeconds(1.0f);
        EXPECT_EQ(UserData::Money(), 150);
        h.StepSeconds(1.5f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene);
        // Read again once the next scene is up: 100 + 50 is still 150, so neither the second press
        // nor the scene change pays again.
        EXPECT_EQ(UserData::Money(), 150);
    }
}

TEST_F(WinDialogLevels, HomeAndCloseAlsoPayAndUnlockOnce) {
    // Pointers to members let one body serve both buttons. Each round resets progress and coins
    // and loads the level afresh, so the second does not build on the first.
    for (auto button : {&WinDialog::homeButton, &WinDialog::closeButton}) {
        Core::Keys::MyLevelNum.Set(7);
        UserData::Money(0);
        WinDialog& dialog = Of(WinAt(7));
        h.Tap(*(dialog.*button)->gameObject());
        // A press on Next after the dialog has been answered must do nothing: the level stays 7,
        // the coins 50 and not 100, the progress 8 and not 9.
        h.Tap(*dialog.nextButton->gameObject());
        h.StepSeconds(1.0f);
        EXPECT_EQ(UserData::Money(), 50);
        EXPECT_EQ(Core::Keys::MyLevelNum.Get(), 8);
        EXPECT_EQ(MainController::LevelNum, 7);
    }
}

// Level 56 ends the table, so Next is hidden, and Home leaves the stored progress at 56 instead of
// moving it to 57.
TEST_F(WinDialogLevels, TheLastLevelHasNoNext) {
    Core::Keys::MyLevelNum.Set(56);
    WinDialog& dialog = Of(WinAt(56));
    EXPECT_FALSE(dialog.nextButton->gameObject()->activeSelf());
    h.Tap(*dialog.homeButton->gameObject());
    EXPECT_EQ(Core::Keys::MyLevelNum.Get(), 56);
}

}  // namespace
