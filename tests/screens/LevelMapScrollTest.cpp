// The level map moved by hand: dragged under the finger or the mouse, turned by the wheel, within
// the range that brings the first or the last level to the middle; a drag presses no level and stops
// the scroll to the reached level, a plain tap still plays one.
#include "screens/LevelMapScroll.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Keys.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Keys.h"
#include "screens/LoadSceneUtil.h"
#include "screens/MainController.h"
#include "tests/screens/HomeScene.h"

namespace Keys = Core::Keys;
using engine::GameObject;
using engine::Vec2;

namespace {

class LevelMapScrollTest : public HomeScene {
  protected:
    static MainController& home() { return *MainController::Instance(); }
    static GameObject* LevelButton(int level) {
        return home().LevelBtns.at(static_cast<size_t>(level - 1))->gameObject();
    }
    static float MapY() { return home().ScrollObject->rectTransform().position().y; }
    static float LevelY(int level) { return LevelButton(level)->rectTransform().position().y; }
    // Opens the map with this level reached and lets its scroll settle.
    void OpenMapAt(int reached) {
        Keys::MyLevelNum.Set(reached);
        OpenHome();
        ASSERT_TRUE(h.Tap("StartButton"));
        h.StepSeconds(3);
        ASSERT_FALSE(home().IsGo);
    }
    void ExpectNoLevelStarted() {
        h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
        EXPECT_EQ(ActiveScene(), "Main");
        EXPECT_EQ(MainController::LevelNum, 0);
    }
};

TEST_F(LevelMapScrollTest, ADragMovesTheMapUnderTheFingerAndPressesNoLevel) {
    OpenMapAt(30);
    const float start = MapY();
    const Vec2 from = engine::Harness::PositionOf(*LevelButton(29));
    h.Press(from);
    h.MoveTo(from + Vec2{0, LevelMapScroll::kTapSlop / 2});
    EXPECT_FLOAT_EQ(MapY(), start) << "a finger that wanders a little is still a tap";
    h.MoveTo(from + Vec2{0, 300});
    EXPECT_NEAR(MapY(), start + 300, 0.01f) << "the whole way from the press";
    h.MoveTo(from + Vec2{0, 180});
    EXPECT_NEAR(MapY(), start + 180, 0.01f);
    h.MoveTo(from);  // back over the pressed button before letting go
    h.Release();
    EXPECT_NEAR(MapY(), start, 0.01f);
    ExpectNoLevelStarted();

    h.Tap(from);  // the next press is a tap again
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_EQ(ActiveScene(), "SandTheme");
    EXPECT_EQ(MainController::LevelNum, 29);
}

TEST_F(LevelMapScrollTest, TheMapStopsWithItsFirstOrLastLevelInTheMiddle) {
    struct Case {
        float drag;  // layout units, up
        int levelInTheMiddle;
    };
    for (const Case& c : {Case{4000, 56}, Case{-4000, 1}}) {
        SCOPED_TRACE(c.drag);
        OpenMapAt(30);
        h.Drag({0, -300}, {0, -300 + c.drag}, 0.5f);
        EXPECT_NEAR(LevelY(c.levelInTheMiddle), 0, 0.01f);
        ExpectNoLevelStarted();
    }
}

TEST_F(LevelMapScrollTest, TheWheelMovesTheMapAStepANotchWithinItsEnds) {
    OpenMapAt(30);
    const float start = MapY();
    const Vec2 over = engine::Harness::PositionOf(*LevelButton(30));
    h.Wheel(over, 1);  // away from the player: toward the first levels
    EXPECT_NEAR(MapY(), start - LevelMapScroll::kWheelStep, 0.01f);
    h.Wheel(over, -2.5f);
    EXPECT_NEAR(MapY(), start + 1.5f * LevelMapScroll::kWheelStep, 0.01f);
    h.Wheel(over, 100);
    EXPECT_NEAR(LevelY(1), 0, 0.01f);
    ExpectNoLevelStarted();
}

// The player's hand wins over the scroll to the reached level, whichever way it comes.
TEST_F(LevelMapScrollTest, ADragOrTheWheelStopsTheScrollToTheReachedLevel) {
    for (bool wheel : {false, true}) {
        SCOPED_TRACE(wheel ? "wheel" : "drag");
        Keys::MyLevelNum.Set(56);
        OpenHome();
        ASSERT_TRUE(h.Tap("StartButton"));
        h.StepSeconds(0.2f);
        ASSERT_TRUE(home().IsGo);
        if (wheel)
            h.Wheel({0, 0}, 1);
        else
            h.Drag({0, 0}, {0, 100}, 0.1f);
        EXPECT_FALSE(home().IsGo);
        const float stopped = MapY();
        h.StepSeconds(1);
        EXPECT_FLOAT_EQ(MapY(), stopped);
        EXPECT_LT(LevelY(56), -1) << "left where the hand put it, short of the reached level";
    }
}

// The keyboard walks the whole map: each focused row near the edge brings the next one into view,
// up to the first level (the map back where the scene put it) and down again to the last.
TEST_F(LevelMapScrollTest, TheArrowKeysReachEveryRowAndTheMapFollowsTheFocus) {
    OpenMapAt(56);  // every level open, the map scrolled to the last
    auto focusedLevel = [] {
        const engine::Button* focused = engine::EventSystem::Current().focus().focused();
        return focused ? focused->gameObject()->name() : std::string();
    };
    auto walk = [&](engine::Key key, const std::string& until) {
        for (int press = 0; press < 40 && focusedLevel() != until; ++press) {
            engine::EventSystem::Current().KeyDown(key);
            h.StepSeconds(0.4f);
            const std::string name = focusedLevel();
            if (name.rfind("Level", 0) != 0 || name == "LevelBack") continue;  // the header's button
            const float y = LevelY(std::stoi(name.substr(5)));
            EXPECT_LT(y, 720 - 90) << name << " must stay clear of the header";
            EXPECT_GT(y, -960 + 90) << name << " must stay on the screen";
        }
        return focusedLevel();
    };
    engine::EventSystem::Current().KeyDown(engine::Key::Down);  // the ring shows on the header's button
    engine::EventSystem::Current().KeyDown(engine::Key::Down);  // and goes down onto the map
    h.StepSeconds(0.4f);
    ASSERT_NE(focusedLevel(), "LevelBack");
    EXPECT_EQ(walk(engine::Key::Up, "Level1"), "Level1");
    EXPECT_NEAR(MapY(), 0, 1.0f) << "the map came down with the focus, to where the scene put it";
    EXPECT_EQ(walk(engine::Key::Down, "Level56"), "Level56");
    EXPECT_NEAR(LevelY(56), LevelMapScroll::kFocusBottom, 1.0f) << "and up again with it";
    ExpectNoLevelStarted();
}

}  // namespace
