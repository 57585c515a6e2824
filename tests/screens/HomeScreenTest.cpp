// The home screen as a player meets it: the level map with its locks, its reached-level picture and
// its scroll; the buttons that choose a board; the challenge bar; the switches; the back key and the
// exit prompt; and the process-wide objects after many visits.
#include "screens/MainController.h"

#include <gtest/gtest.h>

#include "screens/Dialog.h"

#include <string>
#include <vector>

#include "content/LevelTargets.h"
#include "core/GameOptions.h"
#include "core/Keys.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "screens/GameController.h"
#include "screens/LoadSceneUtil.h"
#include "tests/screens/HomeScene.h"

namespace Keys = Core::Keys;
using engine::GameObject;
using engine::Harness;

namespace {

// Plays the home screen through taps, the back key and direct handler calls, then checks the
// active scene, the stored keys and the static play mode, level and target. A test stores its
// progress first and calls OpenHome after, so the new screen comes up with it. Board choices
// finish only once the curtain's time has been stepped through, so WaitForTheCurtain comes before
// a check of the scene. The helpers look up the current screen at each call, which lets a loop
// reopen home for each case without holding on to objects of the earlier visit.
class HomeScreenTest : public HomeScene {
  protected:
    // Dereferenced unchecked, so call it only while a home screen exists, after OpenHome.
    static MainController& home() { return *MainController::Instance(); }
    // Levels count from 1 and the buttons from 0: level 56 is index 55. Level 0 would wrap to a
    // huge index, and at() throws for it.
    static GameObject* LevelButton(int level) {
        return home().LevelBtns.at(static_cast<size_t>(level - 1))->gameObject();
    }
    static bool Pressable(int level) {
        return LevelButton(level)->GetComponent<engine::Button>()->interactable();
    }
    // Reads the lock's own flag, not whether it can be seen, so it answers with the map still
    // closed.
    static bool LockShown(int level) { return LevelButton(level)->Find("Lock")->activeSelf(); }
    static const engine::Sprite* Reached(const std::string& theme) {
        return engine::Resources::LoadSprite("Sprites/LevelMap/Reached/" + theme);
    }
    // False for a hidden object, and equally for a path that isn't found or a scene with no
    // canvas.
    static bool Shown(std::string_view path) {
        GameObject* object = Harness::Find("Canvas");
        GameObject* found = object ? object->Find(path) : nullptr;
        return found && found->activeInHierarchy();
    }
    void WaitForTheCurtain() { h.StepSeconds(LoadSceneUtil::kTransitionSeconds); }
    // Opens the map and lets its scroll run to its end.
    void OpenMap() {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(h.Tap("StartButton"));
        h.StepSeconds(3);
    }
};

TEST_F(HomeScreenTest, AFreshStartOpensLevelOneAloneWithTheGrassPictureAndNoScroll) {
    OpenHome();
    // Fatal on a mismatch, because the loop below indexes buttons up to 56.
    ASSERT_EQ(home().LevelBtns.size(), 56u);
    EXPECT_TRUE(Pressable(1));
    EXPECT_FALSE(LockShown(1));
    for (int level = 2; level <= 56; ++level) {
        EXPECT_FALSE(Pressable(level)) << level;
        EXPECT_TRUE(LockShown(level)) << level;
    }
    EXPECT_EQ(LevelButton(1)->GetComponent<engine::Image>()->sprite(), Reached("Grass"));

    // Taken before the tap, so a scroll at any point in OpenMap's three seconds would show as a
    // difference at the end.
    const engine::Vec2 before = home().ScrollObject->rectTransform().position();
    OpenMap();
    EXPECT_TRUE(Shown("LevelScreen"));
    EXPECT_EQ(home().ScrollObject->rectTransform().position(), before);
    EXPECT_EQ(MainController::Playmode, MainController::PlayMode::Level);
}

// Stored values outside 1-56 are taken as the nearest end.
TEST_F(HomeScreenTest, TheReachedLevelOpensItsButtonsAndWearsItsThemesPicture) {
    struct Case {
        int stored;
        int reached;
        const char* theme;
    };
    for (const Case& c : {Case{16, 16, "Sand"}, Case{31, 31, "Ice"}, Case{60, 56, "Space"},
                          Case{0, 1, "Grass"}, Case{-4, 1, "Grass"}}) {
        SCOPED_TRACE(c.stored);
        Keys::MyLevelNum.Set(c.stored);
        OpenHome();
        EXPECT_TRUE(Pressable(c.reached));
        // Level 56 has no next button; asking for level 57 would throw.
        if (c.reached < 56) {
            EXPECT_FALSE(Pressable(c.reached + 1));
        }
        EXPECT_TRUE(Pressable(1));
        GameObject* button = LevelButton(c.reached);
        // The grass picture sits on the button's own image, the other themes' pictures on the
        // image of its first child.
        const engine::Image* picture = std::string(c.theme) == "Grass"
                                           ? button->GetComponent<engine::Image>()
                                           : button->GetChild(0)->GetComponent<engine::Image>();
        EXPECT_EQ(picture->sprite(), Reached(c.theme));
    }
}

// From below the origin or above it, the map ends with the reached button level with the map's
// origin, and stays there.
TEST_F(HomeScreenTest, OpeningTheMapScrollsItToTheReachedLevelAndStops) {
    for (int reached : {8, 30, 56}) {
        SCOPED_TRACE(reached);
        Keys::MyLevelNum.Set(reached);
        OpenHome();
        OpenMap();
        // IsGo is true while the map is still scrolling by itself, so false here means the scroll
        // ended within the three seconds.
        EXPECT_FALSE(home().IsGo);
        EXPECT_NEAR(LevelButton(reached)->rectTransform().position().y, 0, 0.01f);
        const engine::Vec2 settled = home().ScrollObject->rectTransform().position();
        h.StepSeconds(1);
        EXPECT_EQ(home().ScrollObject->rectTransform().position(), settled);
    }
}

TEST_F(HomeScreenTest, ALevelButtonLoadsItsThemeWithItsTarget) {
    Keys::MyLevelNum.Set(56);
    struct Case {
        int level;
        const char* scene;
    };
    // Both ends of each theme's range: 1-15 grass, 16-30 sand, 31-45 ice, 46-56 space. An
    // off-by-one in a boundary fails on one side of it.
    for (const Case& c :
         {Case{1, "GrassTheme"}, Case{15, "GrassTheme"}, Case{16, "SandTheme"}, Case{30, "SandTheme"},
          Case{31, "IceTheme"}, Case{45, "IceTheme"}, Case{46, "SpaceTheme"}, Case{56, "SpaceTheme"}}) {
        SCOPED_TRACE(c.level);
        OpenHome();
        // Calls the handler directly, so the map need not be open or scrolled to the level; the
        // next test goes through a real tap.
        home().LevelBtnCLick(c.level);
        WaitForTheCurtain();
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(MainController::Playmode, MainController::PlayMode::Level);
        EXPECT_EQ(MainController::LevelNum, c.level);
        // The targets are indexed from 0: level 16 takes entry 15.
        EXPECT_EQ(MainController::TotalTarget, content::LevelTargets()[static_cast<size_t>(c.level - 1)]);
    }
}

TEST_F(HomeScreenTest, TappingTheFirstLevelOnTheMapPlaysIt) {
    OpenHome();
    OpenMap();
    ASSERT_TRUE(h.Tap("Level1"));
    WaitForTheCurtain();
    EXPECT_EQ(ActiveScene(), "GrassTheme");
    EXPECT_EQ(MainController::LevelNum, 1);
}

TEST_F(HomeScreenTest, ArcadePlaysOnTheBoardOfThePlayersProgress) {
    struct Case {
        int reached;
        const char* scene;
    };
    // 99 lies past the last level and still has to give the last theme.
    for (const Case& c : {Case{1, "GrassTheme"}, Case{15, "GrassTheme"}, Case{16, "SandTheme"},
                          Case{31, "IceTheme"}, Case{46, "SpaceTheme"}, Case{99, "SpaceTheme"}}) {
        SCOPED_TRACE(c.reached);
        Keys::MyLevelNum.Set(c.reached);
        // A leftover target, as a level played earlier would leave; the 0 expected below then
        // proves that arcade clears it.
        MainController::TotalTarget = 9;
        OpenHome();
        ASSERT_TRUE(h.Tap("ArcadeButton"));
        WaitForTheCurtain();
        EXPECT_EQ(ActiveScene(), c.scene);
        EXPECT_EQ(MainController::Playmode, MainController::PlayMode::Arcade);
        EXPECT_EQ(MainController::TotalTarget, 0);
    }
}

// A double tap, and a level button followed by the arcade button within the curtain: one scene.
TEST_F(HomeScreenTest, PressesBehindTheCurtainChangeNothing) {
    // Counts scenes unloaded, one for each change of scene. It is zeroed after each OpenHome,
    // since opening home can unload a scene too.
    int boards = 0;
    engine::SceneManager::AddSceneUnloadedListener([&boards] { ++boards; });
    OpenHome();
    boards = 0;
    ASSERT_TRUE(h.Tap("ArcadeButton"));
    // The result is ignored on purpose: whether the tap lands doesn't matter, only that no second
    // change follows.
    h.Tap("ArcadeButton");
    WaitForTheCurtain();
    EXPECT_EQ(boards, 1);

    Keys::MyLevelNum.Set(20);
    OpenHome();
    boards = 0;
    home().LevelBtnCLick(20);
    h.StepSeconds(0.1f);
    // Skips the tap, so nothing drawn over the button can stop the call. The mode and level
    // checked below show that the refused press left them alone too: arcade would have set the
    // mode to Arcade.
    home().ArcadeBtnClick();
    WaitForTheCurtain();
    EXPECT_EQ(boards, 1);
    EXPECT_EQ(ActiveScene(), "SandTheme");
    EXPECT_EQ(MainController::Playmode, MainController::PlayMode::Level);
    EXPECT_EQ(MainController::LevelNum, 20);
}

TEST_F(HomeScreenTest, TheChallengeBarRisesFromTheStartStarsToTodaysCount) {
    // This first visit stores the first-run values, among them a locked challenge and a count of
    // 0. Without it, the visit below would write those over the values set here.
    OpenHome();
    Keys::LockChallenge.Set(0);
    Keys::ChallengeCount.Set(3);
    GameController::Acquire().startChallengeStars = 2;
    GameController::Acquire().endChallengeStars = 3;
    OpenHome();
    h.StepFrames(1);  // the screen starts
    const engine::Slider& bar = *home().challengeSlider;
    EXPECT_TRUE(Shown("ChallengeSlider"));
    // Two stars of three: the bar starts at 2/3, about 0.667.
    EXPECT_NEAR(bar.value(), 2.0f / 3, 1e-4f);
    h.StepSeconds(0.09f);
    // One sixtieth further, about 0.683. The missing third is twenty such steps, so the bar creeps
    // up and doesn't jump.
    EXPECT_NEAR(bar.value(), 2.0f / 3 + 1.0f / 60, 1e-4f);
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    // Both counts are back at 0 once the bar has risen, so no old rise is left for a later visit.
    EXPECT_EQ(GameController::Instance()->startChallengeStars, 0);
    EXPECT_EQ(GameController::Instance()->endChallengeStars, 0);

    Keys::LockChallenge.Set(1);  // locked: the bar stays empty, and out of sight
    OpenHome();
    h.StepSeconds(2);
    EXPECT_FLOAT_EQ(home().challengeSlider->value(), 0);
    EXPECT_FALSE(Shown("ChallengeSlider"));
}

TEST_F(HomeScreenTest, TheSwitchesFlipTheStoredChoicesAndClickOnlyWhileSoundIsOn) {
    OpenHome();
    ASSERT_TRUE(h.Tap("SettingButton"));
    struct Step {
        const char* button;
        int sound, music;
        bool clicked;
        const char* soundIcon;
        const char* musicIcon;
    };
    // The order matters: each step starts from the choices the one before it left, beginning with
    // both on.
    const Step steps[] = {
        {"SoundButton", 0, 1, true, "SoundOff", "MusicOn"},  // heard as it goes off
        {"SoundButton", 1, 1, false, "SoundOn", "MusicOn"},  // silent as it comes on
        {"MusicButton", 1, 0, true, "SoundOn", "MusicOff"},
        {"MusicButton", 1, 1, true, "SoundOn", "MusicOn"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to sound " + std::to_string(s.sound) + ", music " +
                     std::to_string(s.music));
        // Drops the cues of earlier taps, the settings button's included, so the list holds this
        // tap's alone.
        h.ClearCues();
        ASSERT_TRUE(h.Tap(s.button));
        EXPECT_EQ(Keys::Sound.Get(), s.sound);
        EXPECT_EQ(Keys::Music.Get(), s.music);
        // The options object must agree with the stored key after each flip, not only after a
        // restart.
        EXPECT_EQ(GameOptions::Instance().IsBtnSoundOn(), s.sound == 1);
        EXPECT_EQ(GameOptions::Instance().IsBgMusicOn(), s.music == 1);
        EXPECT_EQ(h.PlayedCues(),
                  s.clicked ? std::vector<std::string>{"button"} : std::vector<std::string>{});
        const auto icon = [](const char* button) -> const engine::Sprite* {
            GameObject* found = Harness::Find(std::string("Canvas/SettingPanel/Frame/") + button + "/Icon");
            return found ? found->GetComponent<engine::Image>()->sprite() : nullptr;
        };
        // Compares pointers, so it relies on LoadSprite giving the same sprite object for the same
        // path.
        EXPECT_EQ(icon("SoundButton"),
                  engine::Resources::LoadSprite(std::string("Sprites/Icons/") + s.soundIcon));
        EXPECT_EQ(icon("MusicButton"),
                  engine::Resources::LoadSprite(std::string("Sprites/Icons/") + s.musicIcon));
    }
    ASSERT_TRUE(h.Tap("SettingClose"));
    EXPECT_FALSE(Shown("SettingPanel"));
}

// The map open: back closes it; back again asks to leave; back again takes the question away;
// No keeps the game; Yes ends it.
TEST_F(HomeScreenTest, TheBackKeyClosesWhatIsOpenThenAsksToLeave) {
    OpenHome();
    OpenMap();
    h.Back();
    EXPECT_FALSE(Shown("LevelScreen"));
    EXPECT_FALSE(Shown("ExitScreenPopup"));
    h.Back();
    EXPECT_TRUE(Shown("ExitScreenPopup"));
    h.Back();
    EXPECT_FALSE(Shown("ExitScreenPopup"));

    ASSERT_TRUE(h.Tap("SettingButton"));
    h.Back();
    EXPECT_FALSE(Shown("SettingPanel"));
    h.Back();
    ASSERT_TRUE(h.Tap("ExitNo"));
    EXPECT_FALSE(Shown("ExitScreenPopup"));
    // Checked before Yes is tapped, so the request seen later can only come from that tap.
    EXPECT_FALSE(engine::Application::quitRequested());
    // No has closed the prompt, so this press brings it up again for the Yes below.
    h.Back();
    h.ClearCues();
    ASSERT_TRUE(h.Tap("ExitYes"));
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"button"});
}

TEST_F(HomeScreenTest, TheCoinButtonOpensTheShopUntilClosed) {
    OpenHome();
    EXPECT_EQ(Harness::TextOf("Canvas/CoinButton/CoinText"), "100");
    ASSERT_TRUE(h.Tap("CoinButton"));
    h.StepSeconds(1);
    EXPECT_TRUE(Dialog::CheckDialogShowing("ShopDialog"));
    // The shop shows the same balance as the home screen's coin button.
    EXPECT_EQ(Harness::TextOf("ShopDialog(Clone)/Frame/Balance/CoinText"), "100");
    ASSERT_TRUE(h.Tap("CloseButton"));
    h.StepSeconds(1);
    EXPECT_FALSE(Dialog::CheckDialogShowing("ShopDialog"));
}

TEST_F(HomeScreenTest, FiveVisitsHomeLeaveOneOfEachProcessWideObject) {
    for (int visit = 0; visit < 5; ++visit) {
        OpenHome();
        ASSERT_TRUE(h.Tap("ArcadeButton"));
        WaitForTheCurtain();
    }
    int managers = 0, curtains = 0;
    for (GameObject* root : engine::SceneManager::PersistentScene().GetRootGameObjects()) {
        // An object marked for destruction can still be listed among the roots; a duplicate
        // already on its way out must not count.
        if (root->destroyPending()) continue;
        managers += root->name() == "MainSoundManager" ? 1 : 0;
        curtains += root->name() == "LoadSceneUtil" ? 1 : 0;
    }
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(curtains, 1);
    // The last visit ended on a board, so this looks while the board's scene is active, where its
    // copy would be found.
    EXPECT_EQ(Harness::Find("SoundManager"), nullptr) << "the board's own copy removed itself";
}

}  // namespace
