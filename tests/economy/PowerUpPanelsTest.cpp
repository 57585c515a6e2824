// The power-up panels on a real board with the desktop platform: the purchase offer (coins set the
// stock to 3, a video to 1, too few coins lead on to the not-enough-coins panel), the unlock notice,
// the not-enough-coins video, the back key closing each panel as its close button does, and the
// power-up bar's badges and highlight.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/AllTextManager.h"
#include "board/LevelDump.h"
#include "board/MainGameController.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "economy/AdsDump.h"
#include "economy/PowerUp.h"
#include "engine/Harness.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "platform/desktop/PlaceholderVideo.h"
#include "screens/Dialog.h"
#include "screens/MainController.h"
#include "tests/economy/EconomyScene.h"

namespace {

// Each test calls Board to leave the home scene for a playable one, taps buttons by name, then
// compares the panels with the stored stock, the balance and the armed power-up. The fixture's
// in-memory settings hold those values, so a test can set them directly between taps.
class PowerUpPanels : public EconomyScene {
  protected:
    // These statics outlive the scene, so a later test would otherwise start with the level and
    // mode this one left.
    ~PowerUpPanels() override {
        MainController::LevelNum = 0;
        MainController::Playmode = MainController::PlayMode::Arcade;
    }
    // The sand board, with every power-up unlocked unless told otherwise.
    void Board(int32_t reached = 46) {
        // Set before the scene loads, so the board is built with it. The power-ups open at 16, 31
        // and 46: the default 46 opens all three, 31 leaves the bomb locked, and 1 locks them all.
        Core::Keys::MyLevelNum.Set(reached);
        engine::SceneManager::LoadScene("SandTheme");
        harness.StepSeconds(1);
    }
    // Fetched anew on each call because Board may have replaced the scene since; it needs a loaded
    // board, as the pointer is not checked.
    AllTextManager& state() { return *AllTextManager::Instance(); }
    static bool Shown(const char* panel) { return engine::Harness::Find(panel) != nullptr; }
    std::optional<std::string> Text(const char* path) { return engine::Harness::TextOf(path); }
    // A failed ASSERT returns from this helper only, so the calling test still runs on to its own
    // checks.
    void Tap(const char* name) {
        ASSERT_TRUE(harness.Tap(name)) << name;
        harness.StepFrames(2);
    }
    void WatchToTheEnd() {
        harness.StepFrames(2);
        ASSERT_TRUE(AdsDump()["showing"].get<bool>());
        // Up to the frame the video closes, no further, so what the reward starts can be seen.
        const int limit = static_cast<int>((desktop::PlaceholderVideo::kRewardedSeconds + 1) * 60);
        for (int frame = 0; frame < limit && AdsDump()["showing"].get<bool>(); ++frame)
            harness.StepFrames(1);
        ASSERT_FALSE(AdsDump()["showing"].get<bool>());
        harness.StepFrames(3);  // the close reaches the game between frames
    }
};

TEST_F(PowerUpPanels, BuyingSetsTheStockToThreeWhenTheCoinsReach) {
    struct Case {
        PowerUp powerUp;
        const char* button;
        int32_t coins;
        int32_t coinsAfter;
        int32_t stockAfter;
        bool tooFew;
    };
    // The hammer rows sit on either side of its price: 199 buys nothing and stays 199, while
    // exactly 200 is enough and leaves 0. The bomb row shows that only the price is taken, 1000 -
    // 400 = 600.
    const Case cases[] = {
        {PowerUp::Hammer, "HammerButton", 199, 199, 0, true},
        {PowerUp::Hammer, "HammerButton", 200, 0, 3, false},
        {PowerUp::Direction, "DirectionButton", 300, 0, 3, false},
        {PowerUp::Bomb, "BombButton", 1000, 600, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(InfoOf(c.powerUp).name) + " with " + std::to_string(c.coins));
        Board();
        // With no stock left, the tap opens the purchase offer instead of taking one from the
        // stock.
        InfoOf(c.powerUp).stock->Set(0);
        UserData::Money(c.coins);
        Tap(c.button);
        ASSERT_TRUE(Shown("PowerPurchasePanel"));
        EXPECT_EQ(Text("Canvas/PowerPurchasePanel/Frame/BuyBtn/Label"),
                  std::to_string(InfoOf(c.powerUp).price));
        Tap("BuyBtn");
        EXPECT_FALSE(Shown("PowerPurchasePanel"));
        EXPECT_EQ(UserData::Money(), c.coinsAfter);
        // The stock is the full 3 although the power-up is already armed; arming from existing
        // stock takes one off at the tap instead.
        EXPECT_EQ(InfoOf(c.powerUp).stock->Get(), c.stockAfter);
        EXPECT_EQ(Shown("CoinsNotEnoughPanel"), c.tooFew);
        EXPECT_EQ(state().Armed(), c.tooFew ? std::nullopt : std::optional<PowerUp>(c.powerUp))
            << "a purchase keeps the power-up armed; too few coins drop it";
    }
}

TEST_F(PowerUpPanels, AVideoForThePurchaseSetsTheArmedPowerUpToOne) {
    Board();
    Core::Keys::Direction.Set(0);
    Tap("DirectionButton");
    Tap("VideoBtn");
    // This setting records which offer started the video: "Purchase" here, "coinNotEnough" for the
    // coins video. The two lead to different rewards.
    EXPECT_EQ(engine::StoredSettings::GetString("Coin"), "Purchase");
    WatchToTheEnd();
    EXPECT_EQ(Core::Keys::Direction.Get(), 1);
    EXPECT_FALSE(Shown("PowerPurchasePanel"));
    EXPECT_EQ(state().Armed(), PowerUp::Direction);
    EXPECT_EQ(LevelDump()["armed"], "direction");
}

TEST_F(PowerUpPanels, TheCoinsVideoPaysAHundredOncePerVideoAndTheCoinsFlyAway) {
    Board();
    UserData::Money(10);
    Tap("RefreshBtn");  // the refresh costs 60
    ASSERT_TRUE(Shown("CoinsNotEnoughPanel"));
    Tap("VideoBtn");
    EXPECT_EQ(engine::StoredSettings::GetString("Coin"), "coinNotEnough");
    WatchToTheEnd();
    // 10 + 100 = 110: the reward is paid, but the refresh that led here is not carried out, or 60
    // would be gone.
    EXPECT_EQ(UserData::Money(), 110);
    EXPECT_FALSE(Shown("CoinsNotEnoughPanel"));
    const engine::GameObject* effects = engine::Harness::Find("Canvas/Effects");
    ASSERT_NE(effects, nullptr);
    // The balance is already complete while the coins are in flight. They are only an effect, and
    // the balance is checked again after they land to show that they add nothing.
    EXPECT_EQ(effects->childCount(), 5u) << "the coins fly to the balance";
    harness.StepSeconds(1);
    EXPECT_EQ(effects->childCount(), 0u) << "and are gone once there";
    EXPECT_EQ(UserData::Money(), 110);
}

TEST_F(PowerUpPanels, TheUnlockNoticeNamesTheLevelThatUnlocksTheArmedPowerUp) {
    Board(1);
    struct Case {
        const char* button;
        const char* level;
    };
    for (const Case c : {Case{"HammerButton", "16th"}, {"DirectionButton", "31st"}, {"BombButton", "46th"}}) {
        SCOPED_TRACE(c.button);
        Tap(c.button);
        const std::optional<std::string> notice = Text("Canvas/UnlockOnLevelPanel/Frame/ContentText");
        ASSERT_TRUE(notice);
        // Only the level has to appear in the notice, so its other wording can change freely.
        EXPECT_NE(notice->find(c.level), std::string::npos) << *notice;
        Tap("CloseBtn");
        EXPECT_FALSE(Shown("UnlockOnLevelPanel"));
        EXPECT_EQ(state().Armed(), std::nullopt) << "closing disarms";
    }
}

// The back key closes the panel that shows the way its close button does; with none, it goes on to
// what the board does with it.
TEST_F(PowerUpPanels, TheBackKeyClosesEachPanelAsItsCloseButtonDoes) {
    struct Case {
        const char* panel;
        int32_t reached;
        int hammerStock;
        int32_t coins;
    };
    // The same button leads to both panels. At level 46 an empty stock opens the offer; at level 1
    // the lock wins even with 3 hammers in stock.
    const Case cases[] = {
        {"PowerPurchasePanel", 46, 0, 100},
        {"UnlockOnLevelPanel", 1, 3, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Board(c.reached);
        Core::Keys::Hammer.Set(c.hammerStock);
        Tap("HammerButton");
        ASSERT_TRUE(Shown(c.panel));
        harness.Back();
        harness.StepFrames(1);
        EXPECT_FALSE(Shown(c.panel));
        EXPECT_EQ(state().Armed(), std::nullopt);
        // In the locked case this stays 3, so neither the tap nor the back key may change the
        // stock.
        EXPECT_EQ(Core::Keys::Hammer.Get(), c.hammerStock);
        EXPECT_FALSE(Shown("ExitScreen")) << "the key closed the panel, nothing more";
    }
    // This continues on the board of the last case, at level 1: the refresh has no level lock, and
    // 0 coins cannot cover its 60.
    UserData::Money(0);
    Tap("RefreshBtn");
    ASSERT_TRUE(Shown("CoinsNotEnoughPanel"));
    harness.Back();
    harness.StepFrames(1);
    EXPECT_FALSE(Shown("CoinsNotEnoughPanel"));
    EXPECT_FALSE(Shown("ExitScreen"));
    harness.Back();  // with no panel left, the key goes on to the exit prompt
    harness.StepFrames(1);
    EXPECT_TRUE(Shown("ExitScreen"));
}

TEST_F(PowerUpPanels, TheBarShowsEachStockLockAndTheArmedHighlight) {
    Board(31);  // hammer and direction open, bomb locked
    // The stocks change after the board is built, so the badges have to follow the stored values
    // without a reload.
    Core::Keys::Hammer.Set(2);
    Core::Keys::Direction.Set(0);
    harness.StepFrames(1);
    EXPECT_EQ(Text("Canvas/GameView/MainGameUI/HammerPower/Badge/Count"), "2");
    EXPECT_EQ(engine::Harness::Find("Canvas/GameView/MainGameUI/HammerPower/Badge/Empty"), nullptr);
    EXPECT_NE(engine::Harness::Find("Canvas/GameView/MainGameUI/DirectionPower/Badge/Empty"), nullptr)
        << "the empty mark";
    EXPECT_EQ(Text("Canvas/GameView/MainGameUI/DirectionPower/Badge/Count"), "");
    // A locked power-up shows the lock in place of its badge, whatever its stock.
    EXPECT_NE(engine::Harness::Find("Canvas/GameView/MainGameUI/BombPower/Lock"), nullptr);
    EXPECT_EQ(engine::Harness::Find("Canvas/GameView/MainGameUI/BombPower/Badge"), nullptr);
    EXPECT_EQ(engine::Harness::Find("Canvas/GameView/MainGameUI/HammerPower/Highlight"), nullptr);

    Tap("HammerButton");
    // Arming takes the hammer out of the stock at once, 2 - 1 = 1, before it is used on the board.
    EXPECT_EQ(Text("Canvas/GameView/MainGameUI/HammerPower/Badge/Count"), "1");
    EXPECT_NE(engine::Harness::Find("Canvas/GameView/MainGameUI/HammerPower/Highlight"), nullptr);
    Tap("HammerButton");  // again: given back and taken again
    // The second tap goes 1 + 1 - 1 = 1, so repeated taps neither drain the stock nor switch the
    // hammer off.
    EXPECT_EQ(Text("Canvas/GameView/MainGameUI/HammerPower/Badge/Count"), "1");
    EXPECT_NE(engine::Harness::Find("Canvas/GameView/MainGameUI/HammerPower/Highlight"), nullptr);
}

}  // namespace
