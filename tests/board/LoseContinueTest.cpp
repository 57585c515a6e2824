// The lose dialog's continues on a real board: 100 coins for four bombs (or the coin prompt when the
// coins fall short), a rewarded video for three, bombs only while blocks are left, the player's armed
// power-up untouched, the game played on (and saved) after them, and its next end going straight to
// the lose dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/GameDataSave.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "economy/LoseDialog.h"
#include "engine/AndroidInterop.h"
#include "engine/Canvas.h"
#include "engine/Harness.h"
#include "engine/StoredSettings.h"
#include "platform/AdSdk.h"
#include "platform/desktop/DesktopInterop.h"
#include "platform/desktop/PlaceholderVideo.h"
#include "tests/board/BoardSetups.h"

namespace {

using engine::Harness;

class LoseContinue : public BoardSetups {
  protected:
    // The desktop stand-in plays the rewarded video, as on a player's machine.
    LoseContinue() { desktop::DesktopInterop::Install(data.path()); }
    ~LoseContinue() override {
        engine::AndroidInterop::SetBackend(nullptr);
        ads::AdSdk::SetBackend(nullptr);
    }

    // A board with no room for the waiting bars (1 x 5 and 5 x 1), free only on its diagonal (no
    // full line stands uncleared), and the lose dialog over it, as the first end of the game leaves it.
    MainGameController& LoseOnAFullBoard() {
        MainGameController& b = Load(2);
        FillAllBut(Diagonal());
        GiveTray({13, 14, 13});
        b.backLifeNum = 1;  // the game-over offer has had its turn
        b.GameEnd(0);
        h.StepSeconds(0.2f);
        EXPECT_NE(LoseDialog::Instance(), nullptr);
        h.ClearCues();
        return b;
    }
    static std::vector<CellCoord> Diagonal() {
        std::vector<CellCoord> cells;
        for (int i = 0; i < 10; ++i)
            cells.push_back({i, i});
        return cells;
    }
    int BombsHeard() {
        const std::vector<std::string> cues = h.PlayedCues();
        return static_cast<int>(std::count(cues.begin(), cues.end(), "bomb"));
    }
    static bool Shown(std::string_view name) {
        const engine::GameObject* object = Harness::Find(name);
        return object && object->activeInHierarchy();
    }
};

TEST_F(LoseContinue, HundredCoinsDropFourBombsAndThePlayGoesOn) {
    MainGameController& b = LoseOnAFullBoard();
    UserData::SetMoney(250);
    const size_t blocksBefore = b.allBlock.size();

    ASSERT_TRUE(h.Tap("ContinueCoins"));
    EXPECT_EQ(UserData::Money(), 150);
    EXPECT_EQ(BombsHeard(), LoseDialog::kCoinBombs);
    EXPECT_LT(b.allBlock.size(), blocksBefore);
    EXPECT_GE(b.allBlock.size() + 4 * 9, blocksBefore);
    h.StepFrames(1);
    EXPECT_EQ(LoseDialog::Instance(), nullptr) << "the continued dialog is destroyed";
    EXPECT_EQ(Harness::Find("LoseDialog(Clone)"), nullptr);
}

// Below the price nothing is taken and no bomb falls: the coin prompt opens over the dialog.
TEST_F(LoseContinue, FewerThanHundredCoinsOpenTheCoinPromptInstead) {
    MainGameController& b = LoseOnAFullBoard();
    UserData::SetMoney(99);
    const size_t blocksBefore = b.allBlock.size();

    ASSERT_TRUE(h.Tap("ContinueCoins"));
    h.StepFrames(1);
    EXPECT_EQ(UserData::Money(), 99);
    EXPECT_EQ(BombsHeard(), 0);
    EXPECT_EQ(b.allBlock.size(), blocksBefore);
    EXPECT_NE(LoseDialog::Instance(), nullptr);
    const AllTextManager& state = *AllTextManager::Instance();
    ASSERT_TRUE(state.CoinsNotEnoughPanel && state.CoinsNotEnoughPanel->activeSelf());
    const auto* promptLayer = state.CoinsNotEnoughPanel->GetComponent<engine::Canvas>();
    const auto* dialogLayer = LoseDialog::Instance()->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_TRUE(promptLayer && dialogLayer);
    EXPECT_GT(promptLayer->sortingOrder(), dialogLayer->sortingOrder())
        << "the prompt stands over the dialog";

    h.Back();  // the key closes the prompt and leaves the dialog
    h.StepFrames(1);
    EXPECT_FALSE(state.CoinsNotEnoughPanel->activeSelf());
    EXPECT_NE(LoseDialog::Instance(), nullptr);
    EXPECT_FALSE(Shown("ExitScreen"));
}

// The video's reward is routed by the tag stored before the video: three bombs, no coins taken.
TEST_F(LoseContinue, AWatchedVideoDropsThreeBombs) {
    MainGameController& b = LoseOnAFullBoard();
    h.StepSeconds(0.5f);  // the start-up load of the video has filled
    const int coins = UserData::Money();
    const size_t blocksBefore = b.allBlock.size();

    ASSERT_TRUE(h.Tap("ContinueVideo"));
    EXPECT_EQ(engine::StoredSettings::GetString("Coin", ""), "LoseOne");
    EXPECT_EQ(BombsHeard(), 0) << "nothing before the video has been watched";
    h.StepSeconds(desktop::PlaceholderVideo::kRewardedSeconds + 0.5f);
    EXPECT_EQ(BombsHeard(), LoseDialog::kVideoBombs);
    EXPECT_LT(b.allBlock.size(), blocksBefore);
    EXPECT_EQ(UserData::Money(), coins);
    h.StepFrames(1);
    EXPECT_EQ(LoseDialog::Instance(), nullptr);
}

// Two blocks that one bomb takes: the other bombs have nothing to fall on and are not dropped.
TEST_F(LoseContinue, BombsStopWhenTheBoardIsEmpty) {
    MainGameController& b = Load(2);
    Fill({{4, 4}, {4, 5}});
    b.ShowGameEnd();
    h.StepSeconds(0.2f);
    UserData::SetMoney(100);
    h.ClearCues();
    ASSERT_TRUE(h.Tap("ContinueCoins"));
    EXPECT_TRUE(b.allBlock.empty());
    EXPECT_EQ(BombsHeard(), 1);
    EXPECT_EQ(b.curState, GameState::None);
}

// The player had the hammer armed (its stock taken) when the game ended: the continue's bombs leave
// it armed and its stock as it was.
TEST_F(LoseContinue, TheBombsLeaveThePlayersArmedPowerUpAlone) {
    Core::Keys::MyLevelNum.Set(20);
    MainController::LevelNum = 20;
    MainGameController& b = Load(2);
    FillAllBut(Diagonal());
    GiveTray({13, 14, 13});
    AllTextManager& state = *AllTextManager::Instance();
    state.HammerPowerClick();
    ASSERT_TRUE(state.IsHammerUse);
    const int hammers = Core::Keys::Hammer.Get();
    const int bombs = Core::Keys::Bomb.Get();
    b.ShowGameEnd();
    h.StepSeconds(0.2f);
    UserData::SetMoney(100);

    ASSERT_TRUE(h.Tap("ContinueCoins"));
    EXPECT_TRUE(state.IsHammerUse);
    EXPECT_FALSE(state.IsBombUse);
    EXPECT_EQ(Core::Keys::Hammer.Get(), hammers);
    EXPECT_EQ(Core::Keys::Bomb.Get(), bombs);
}

// After the bombs the board looks again. Where the holes still take no waiting piece, the game ends
// again, straight to the lose dialog; where they do, it is playing again and its save is kept.
TEST_F(LoseContinue, TheEndTestRunsAfterTheBombsAndTheNextEndSkipsTheOffer) {
    MainGameController& b = LoseOnAFullBoard();
    UserData::SetMoney(100);
    GameDataSave::DataClear(b.gameModel);
    ASSERT_TRUE(h.Tap("ContinueCoins"));
    const bool stuck = b.CheckGameEnd();
    EXPECT_EQ(b.curState, stuck ? GameState::Fail : GameState::None);
    EXPECT_EQ(GameDataSave::ReadArcadeGame(b.gameModel).has_value(), !stuck) << "a game in play is kept";

    // Played on: the holes are filled again but for the diagonal, and the next end is the game's second.
    if (!stuck) {
        std::vector<CellCoord> holes;
        for (size_t i = 0; i < b.grid.CellCount(); ++i) {
            const CellCoord cell = b.grid.CellAt(i);
            if (cell.row != cell.column && b.grid.TypeAt(cell) == WoodType::Empty) holes.push_back(cell);
        }
        Fill(holes);
        ASSERT_TRUE(b.CheckGameEnd());
        b.GameEnd(0);
    }
    reports.events.clear();
    h.StepSeconds(2.5f);
    EXPECT_EQ(Harness::Find("GameOverAdDialog(Clone)"), nullptr) << "the offer comes once a game";
    EXPECT_NE(LoseDialog::Instance(), nullptr);
    EXPECT_EQ(std::count_if(reports.events.begin(), reports.events.end(),
                            [](const std::string& e) { return e.rfind("game_over", 0) == 0; }),
              1);
}

}  // namespace
