/*
 * Checks how a button's click event keeps its listeners and which presses count as clicks. The
 * fixture puts one button on a canvas, with a screen component that notes which handler ran, and
 * Click sends a pointer down and up through the event system before stepping one frame. The first
 * tests cover telling listeners apart, removing them, changing them during a click and outliving
 * their object. The rest cover buttons and groups that are not interactable, and the tint that
 * shows a button's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Delegate.h"
#include "engine/EventSystem.h"
#include "engine/World.h"
#include "tests/engine/UiScene.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Pixel;

namespace {

// A screen that binds its handlers the way the game's screens do: member functions on itself.
class HomeScreen : public Behaviour {
  public:
    // Kept as a list rather than counters so that tests can check the order of the calls too.
    std::vector<std::string> calls;
    void OnPlay() { calls.push_back("play"); }
    void OnShop() { calls.push_back("shop"); }
};

class ButtonTest : public ::testing::Test {
  protected:
    ButtonTest() {
        GameObject* canvas = MakeCanvas();
        GameObject* object = MakeImage("PlayButton", canvas, {0, 0}, {200, 100});
        button = object->AddComponent<Button>();
        screen = canvas->AddComponent<HomeScreen>();
    }
    // Both events hit the button's own position, and the step comes last because results are read
    // once the frame has run.
    void Click() {
        world.events().PointerDown(0, Pixel({0, 0}));
        world.events().PointerUp(0, Pixel({0, 0}));
        world.Step(World::kFrameSeconds);
    }
    // Members are built before the constructor's body, so the world is there when the canvas and
    // button are created.
    World world;
    Button* button;
    HomeScreen* screen;
};

// Equality needs both the object and the method to match. This is what lets RemoveListener find a
// member listener without a handle.
TEST(Delegate, EqualWhenMadeFromTheSameObjectAndMethod) {
    HomeScreen a, b;
    using D = Delegate<void()>;
    EXPECT_TRUE(D(&a, &HomeScreen::OnPlay) == D(&a, &HomeScreen::OnPlay));
    EXPECT_FALSE(D(&a, &HomeScreen::OnPlay) == D(&a, &HomeScreen::OnShop));
    EXPECT_FALSE(D(&a, &HomeScreen::OnPlay) == D(&b, &HomeScreen::OnPlay));
}

TEST_F(ButtonTest, MemberListenersAreRemovedByTheSameObjectAndMethod) {
    button->onClick.AddListener(screen, &HomeScreen::OnPlay);
    button->onClick.AddListener(screen, &HomeScreen::OnShop);
    Click();
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"play", "shop"}));

    button->onClick.RemoveListener(screen, &HomeScreen::OnPlay);
    screen->calls.clear();
    Click();
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"shop"}));
}

TEST_F(ButtonTest, LambdasAreRemovedByTheirHandle) {
    int first = 0, second = 0;
    // Two lambdas cannot be compared, so the handle returned here is the only way to remove this
    // one alone.
    ListenerHandle h1 = button->onClick.AddListener([&] { ++first; });
    button->onClick.AddListener([&] { ++second; });
    Click();
    button->onClick.RemoveListener(h1);
    Click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    button->onClick.RemoveAllListeners();
    Click();
    EXPECT_EQ(second, 2);
}

// During the first click the first listener removes the second and adds the late one, yet that
// click still runs first and second. The changes show in the next click, which runs first and
// late.
TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectAfterIt) {
    std::vector<std::string> calls;
    ListenerHandle late;
    ListenerHandle second;
    button->onClick.AddListener([&] {
        calls.push_back("first");
        button->onClick.RemoveListener(second);
        // Added only while the handle is empty; otherwise every click would add one more listener.
        if (!late) late = button->onClick.AddListener([&] { calls.push_back("late"); });
    });
    second = button->onClick.AddListener([&] { calls.push_back("second"); });
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(ButtonTest, AListenerOfADestroyedComponentIsSkipped) {
    HomeScreen* gone = GameObject::Create("Gone")->AddComponent<HomeScreen>();
    // Made while the component lives, so it can be asked afterwards whether its target is still
    // there.
    const Delegate<void()> listener(gone, &HomeScreen::OnPlay);
    int others = 0;
    button->onClick.AddListener(listener);
    button->onClick.AddListener([&] { ++others; });
    // Frees the screen now rather than at the end of a frame, so the click below meets a listener
    // whose object is really gone.
    DestroyImmediate(gone->gameObject());
    EXPECT_FALSE(listener.alive());
    Click();  // must not call into the freed screen
    EXPECT_EQ(others, 1);
}

TEST_F(ButtonTest, NotInteractableIgnoresClicks) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->interactable(false);
    Click();
    EXPECT_EQ(clicks, 0);
    button->interactable(true);
    Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AGroupThatIsNotInteractableStopsItsButtons) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The group sits on the canvas above the button, so its setting has to be found by looking up
    // through the parents.
    CanvasGroup* group = button->gameObject()->parent()->AddComponent<CanvasGroup>();
    group->interactable(false);
    Click();
    EXPECT_EQ(clicks, 0);
    group->enabled(false);  // a disabled group has no say
    Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ANotInteractableButtonStillHoldsItsTouches) {
    GameObject* under = MakeImage("Under", button->gameObject()->parent(), {0, 0}, {400, 400});
    // Puts the larger button behind the first one at the same spot. If the disabled button let
    // touches through, this one would count a click.
    under->SetAsFirstSibling();
    int underClicks = 0;
    under->AddComponent<Button>()->onClick.AddListener([&] { ++underClicks; });
    button->interactable(false);
    Click();
    EXPECT_EQ(underClicks, 0);
}

TEST_F(ButtonTest, PressedAndDisabledLooksTintTheTargetGraphic) {
    Graphic* graphic = button->gameObject()->GetComponent<Image>();
    graphic->color(Color::Rgb(0x336699));
    world.events().PointerDown(0, Pixel({0, 0}));
    world.Step(World::kFrameSeconds);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(graphic->stateTint(), Button::kPressedTint);
    EXPECT_EQ(graphic->color(), Color::Rgb(0x336699));  // the colour itself is left alone

    // The release lands outside the 200 by 100 button, which must still end the press and its
    // tint.
    world.events().PointerUp(0, Pixel({500, 500}));
    world.Step(World::kFrameSeconds);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(graphic->stateTint(), Color::White());

    button->interactable(false);
    // Read without a step: a change of interactable tints at once.
    EXPECT_EQ(graphic->stateTint(), Button::kDisabledTint);
    // Disabling the component removes its tint as well, so the graphic is not left looking
    // disabled.
    button->enabled(false);
    EXPECT_EQ(graphic->stateTint(), Color::White());
}

}  // namespace
