// The board's pause window and the two panels built with it: the settings window with its own
// switches, and the tip before a paid refresh.
#include "screens/PauseDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameDataSave.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "engine/AndroidInterop.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "platform/AdSdk.h"
#include "platform/Reg.h"
#include "platform/desktop/DesktopInterop.h"
#include "platform/desktop/PlaceholderVideo.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SettingDialog.h"
#include "screens/TipPanel.h"
#include "tests/board/BoardScene.h"
#include "tests/support/RecordingPlatform.h"

namespace Keys = Core::Keys;
using engine::GameObject;
using engine::Harness;

namespace {

// Drives the pause window by taps on a loaded board, steps the clock through its slides, and reads
// the outcome from the score, the stored keys, the active scene and the recorded platform reports.
// The fixture puts a recording platform behind the game and registers a bare "Main" scene for Home
// to land on. A typical test places one piece for a known score of 9, pauses, presses a button,
// then checks both before and after the closing delay. The settings window and the tip panel are
// opened directly, without the pause window.
class PauseDialogTest : public BoardScene {
  protected:
    PauseDialogTest() {
        Core::Reg::SetPlatformAPI(&platform);
        engine::SceneManager::Register(0, "Main", [this](engine::Scene&) {
            // The builder reaches the counter through the captured fixture, so "Main" may be
            // loaded only while the fixture lives.
            ++*homeLoads;
            GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        });
    }
    // Runs before the members are destroyed, so the game never keeps a pointer to a recorder that
    // is gone.
    ~PauseDialogTest() override { Core::Reg::SetPlatformAPI(nullptr); }

    // Counts root objects only, and leaves out a window already marked for destruction though
    // still listed in the scene.
    static size_t PauseCopies() {
        size_t n = 0;
        for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            n += root->name() == "PauseDialog(Clone)" && !root->destroyPending() ? 1 : 0;
        return n;
    }
    // A placement that scores: the 3 x 3 square in the corner.
    MainGameController& PlayOnePiece() {
        MainGameController& b = Load(2);
        // Piece 19 covers nine cells, hence the score of 9 that the tests below look for.
        GiveTray({19, 1, 1});
        DropOnCell(Waiting(0), {1, 1});
        Settle();
        // EXPECT rather than ASSERT: GoogleTest's ASSERT macros return nothing, so they don't
        // compile in a function that returns a reference.
        EXPECT_EQ(b.score, 9);
        return b;
    }
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    void Pause() {
        ASSERT_TRUE(h.Tap("PauseButton"));
        h.StepSeconds(0.6f);  // slid in
    }
    size_t GameOvers() const {
        size_t n = 0;
        // Events read "category action label", so a match at position 0 counts those whose
        // category begins with game_over.
        for (const std::string& e : platform.events)
            n += e.rfind("game_over", 0) == 0 ? 1 : 0;
        return n;
    }
    static const engine::Sprite* IconOf(const std::string& button) {
        GameObject* icon = Harness::Find("PauseDialog(Clone)/Frame/" + button + "/Icon");
        return icon ? icon->GetComponent<engine::Image>()->sprite() : nullptr;
    }
    // The tests compare sprite pointers, not pictures, so they rely on LoadSprite giving the same
    // sprite for the same name.
    static const engine::Sprite* Icon(const std::string& name) {
        return engine::Resources::LoadSprite("Sprites/Icons/" + name);
    }

    RecordingPlatform platform;
    std::shared_ptr<int> homeLoads = std::make_shared<int>(0);
};

// The pause button is the way to the window; the back key closes it, and with nothing open it asks
// whether to leave (the board's exit prompt) rather than pausing.
TEST_F(PauseDialogTest, ThePauseButtonOpensOneWindowAndTheBackKeyClosesIt) {
    Load(2);
    Pause();
    EXPECT_TRUE(Dialog::CheckDialogShowing("PauseDialog"));
    PauseDialog::ShowDialog();  // paused again
    h.Back();                   // the key closes the window rather than opening another
    h.StepSeconds(0.6f);
    // One press of the key has to leave no copy at all: had the second ShowDialog stacked another
    // window, one would still be here.
    EXPECT_EQ(PauseCopies(), 0u);
    EXPECT_FALSE(Dialog::HasDialogShowing());

    h.Back();
    h.StepSeconds(0.6f);
    EXPECT_EQ(PauseCopies(), 0u);
    EXPECT_TRUE(Harness::Find("ExitScreen")->activeSelf());
}

// The score must survive and no game_over may be reported, which is what sets Continue apart from
// Retry.
TEST_F(PauseDialogTest, ContinueClosesTheWindowAndTheGameGoesOn) {
    MainGameController& b = PlayOnePiece();
    Pause();
    ASSERT_TRUE(h.Tap("Continue"));
    h.StepSeconds(0.6f);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_EQ(b.score, 9);
    EXPECT_EQ(GameOvers(), 0u);
}

// The new game comes once the window has slid away (0.3 s), however often Retry is pressed.
TEST_F(PauseDialogTest, RetryReportsTheGameOverOnceAndResetsAfterTheClose) {
    MainGameController& b = PlayOnePiece();
    Pause();
    ASSERT_TRUE(h.Tap("Retry"));
    // The result is not asserted: whether this tap lands on the closing window doesn't matter,
    // only that the count stays at 1.
    h.Tap("Retry");
    EXPECT_EQ(GameOvers(), 1u);
    // 0.2 s falls short of the 0.3 s slide, and the next 0.2 s goes past it, so the two score
    // checks stand on either side of the reset.
    h.StepSeconds(0.2f);
    EXPECT_EQ(b.score, 9) << "not under the closing window";
    h.StepSeconds(0.2f);
    EXPECT_EQ(b.score, 0);
    EXPECT_TRUE(b.allBlock.empty());
    h.StepSeconds(1);
    EXPECT_EQ(GameOvers(), 1u);
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

// The end's delay runs out while the window slides away (0.8 s after it began, the reset comes at
// about 1 s): it must not reach the new game.
TEST_F(PauseDialogTest, RetryCallsOffAGameEndThatIsCountingDown) {
    MainGameController& b = PlayOnePiece();
    b.GameEnd(0.8f);
    Pause();
    ASSERT_TRUE(h.Tap("Retry"));
    // Long enough to pass both the 0.8 s deadline and the reset, so an end still counting would
    // have shown its dialog by now.
    h.StepSeconds(2);
    EXPECT_EQ(b.curState, GameState::None);
    EXPECT_FALSE(Dialog::HasDialogShowing()) << "no game-over offer for the new game";
    EXPECT_EQ(Harness::Find("GameOverAdDialog(Clone)"), nullptr);
}

// Home saves the game and the best score at the press, before the curtain is up.
TEST_F(PauseDialogTest, HomeSavesTheGameAndTheBestScoreBeforeTheSceneChanges) {
    MainGameController& b = PlayOnePiece();
    const GameModel model = b.gameModel;
    // Clears what placing the piece may have saved, so a game found below was written after this
    // point.
    GameDataSave::DataClear(model);
    Pause();
    ASSERT_TRUE(h.Tap("Home"));
    // The old scene is still active here, which proves that the values read next were stored
    // before the change.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "SandTheme");
    const auto saved = GameDataSave::ReadArcadeGame(model);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Score, 9);
    EXPECT_EQ(Keys::HigherScore.Get(), 9);
    h.Tap("Home");  // a second press while the curtain runs
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(*homeLoads, 1);
}

// Leaving the game through the window plays an interstitial ad over what comes next; Continue does not.
TEST_F(PauseDialogTest, RetryAndHomePlayAnInterstitialAndContinueDoesNot) {
    // The desktop layer supplies the ads; its backends are process-wide, so they are taken out
    // again at the end of the test.
    desktop::DesktopInterop::Install(data.path());
    struct Case {
        const char* button;
        bool ad;
        const char* sceneAfter;
    };
    for (const Case& c : {Case{"Continue", false, "SandTheme"}, Case{"Retry", true, "SandTheme"},
                          Case{"Home", true, "Main"}}) {
        SCOPED_TRACE(c.button);
        MainGameController& b = PlayOnePiece();
        h.StepSeconds(0.5f);  // the ad wrapper has its first interstitial loaded
        Pause();
        // Makes sure an ad seen after the tap was started by that button and is not left from the
        // case before.
        ASSERT_FALSE(desktop::PlaceholderVideo::Showing());
        ASSERT_TRUE(h.Tap(c.button));
        h.StepFrames(2);
        EXPECT_EQ(desktop::PlaceholderVideo::Showing(), c.ad);
        h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.sceneAfter) << "the ad holds nothing up";
        // Only Retry resets the score. After Home the board's scene has been replaced, so b must
        // not be read there.
        if (std::string(c.button) == "Retry") {
            EXPECT_EQ(b.score, 0);
        }
        h.StepSeconds(desktop::PlaceholderVideo::kInterstitialSeconds);
        EXPECT_FALSE(desktop::PlaceholderVideo::Showing());
    }
    engine::AndroidInterop::SetBackend(nullptr);
    ads::AdSdk::SetBackend(nullptr);
}

TEST_F(PauseDialogTest, TheSwitchesClickOnlyWhileSoundIsOnAndShowTheirState) {
    Load(2);
    Pause();
    EXPECT_EQ(IconOf("SoundButton"), Icon("SoundOn"));
    EXPECT_EQ(IconOf("MusicButton"), Icon("MusicOn"));
    struct Step {
        const char* button;
        int sound, music;
        bool clicked;
    };
    // The steps build on each other, starting with both switches on. The click follows the sound
    // setting before the press: turning sound off (1 to 0) is still heard, turning it on (0 to 1)
    // is silent. Both music steps run with sound on, so both click.
    for (const Step& s : {Step{"SoundButton", 0, 1, true}, Step{"SoundButton", 1, 1, false},
                          Step{"MusicButton", 1, 0, true}, Step{"MusicButton", 1, 1, true}}) {
        SCOPED_TRACE(std::string(s.button) + " " + std::to_string(s.sound) + std::to_string(s.music));
        // Drops the cues of the step before, so the list below holds this tap's alone.
        h.ClearCues();
        ASSERT_TRUE(h.Tap(s.button));
        EXPECT_EQ(Keys::Sound.Get(), s.sound);
        EXPECT_EQ(Keys::Music.Get(), s.music);
        EXPECT_EQ(h.PlayedCues(),
                  s.clicked ? std::vector<std::string>{"button"} : std::vector<std::string>{});
        EXPECT_EQ(IconOf("SoundButton"), Icon(s.sound ? "SoundOn" : "SoundOff"));
        EXPECT_EQ(IconOf("MusicButton"), Icon(s.music ? "MusicOn" : "MusicOff"));
    }
}

TEST_F(PauseDialogTest, TheSettingsWindowStoresItsOwnSwitchesOnFirstOpening) {
    Load(2);
    ASSERT_FALSE(Keys::MusicState.IsStored());
    SettingDialog::ShowDialog();
    h.StepSeconds(0.6f);
    EXPECT_TRUE(Keys::MusicState.IsStored());
    EXPECT_TRUE(Keys::ShoundState.IsStored());
    // These keys run opposite to the pause window's: 0 goes with the "on" sprites here, while
    // Keys::Music is 1 when on.
    EXPECT_EQ(Keys::MusicState.Get(), 0);
    EXPECT_EQ(Keys::ShoundState.Get(), 0);
    auto* dialog = Harness::Find("SettingDialog(Clone)")->GetComponent<SettingDialog>();
    EXPECT_EQ(dialog->musicImage->sprite(), dialog->onMusicSprite);
    EXPECT_EQ(dialog->soundImage->sprite(), dialog->onSoundSprite);

    ASSERT_TRUE(h.Tap("SettingDialog(Clone)/Frame/MusicButton"));
    EXPECT_EQ(Keys::MusicState.Get(), 1);
    EXPECT_EQ(dialog->musicImage->sprite(), dialog->offMusicSprite);
    EXPECT_EQ(Keys::Music.Get(), 1) << "the pause window's switch is another one";
    ASSERT_TRUE(h.Tap("SettingDialog(Clone)/Frame/BackButton"));
    h.StepSeconds(0.6f);
    EXPECT_EQ(Harness::Find("SettingDialog(Clone)"), nullptr);

    // A copy made without being opened, as one placed in a scene, closes itself.
    engine::Instantiate(engine::Resources::LoadTemplate("Prefabs/Dialogs/SettingDialog"), nullptr);
    // This copy is looked up without "(Clone)", the suffix that the one opened by ShowDialog
    // carries.
    h.StepSeconds(0.6f);
    EXPECT_EQ(Harness::Find("SettingDialog"), nullptr);
}

TEST_F(PauseDialogTest, TheTipPanelPaysForNewPiecesOrRemembersNotToShowAgain) {
    struct Case {
        int balance;
        const char* button;
        int balanceAfter;
        bool replaced;
        int dontTip;
    };
    // OK costs 60: 100 leaves 40, while 50 is too little yet still buys the pieces and leaves 0,
    // not -10. The other two buttons take no money and keep the tray; only DontDisplayButton sets
    // the flag.
    for (const Case& c :
         {Case{100, "OkButton", 40, true, 0}, Case{50, "OkButton", 0, true, 0},
          Case{100, "DontDisplayButton", 100, false, 1}, Case{100, "CloseButton", 100, false, 0}}) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.balance));
        MainGameController& b = Load(2);
        // The keys outlast a board load, so without this the flag set by DontDisplayButton would
        // still read 1 in the CloseButton case.
        Keys::MainGameRefreshDontTip.Set(0);
        UserData::SetMoney(c.balance);
        // A copy, not a reference, so it keeps the old pieces to compare with once the board's own
        // list changes.
        const std::vector<engine::Ref<BurloWidget>> before = b.widgets;
        // Held as a Ref because it turns false once the object is destroyed, which the last check
        // needs; a raw pointer could not tell.
        const engine::Ref<GameObject> panel(
            engine::Instantiate(engine::Resources::LoadTemplate("Dialog/TipPanel"), nullptr));
        h.StepSeconds(0.3f);
        EXPECT_EQ(Harness::TextOf("TipPanel/Frame/TipText"),
                  "It costs 60 gold pieces to reset three blocks.");
        ASSERT_TRUE(h.Tap(std::string("TipPanel/Frame/") + c.button));
        h.StepSeconds(0.8f);
        EXPECT_EQ(UserData::Money(), c.balanceAfter);
        EXPECT_EQ(b.widgets != before, c.replaced);
        EXPECT_EQ(Keys::MainGameRefreshDontTip.Get(), c.dontTip);
        EXPECT_FALSE(panel) << "the panel is gone after its close";
    }
}

}  // namespace
