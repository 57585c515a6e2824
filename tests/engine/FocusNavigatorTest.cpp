// Keyboard focus over the buttons a player can reach: reading order for Tab, the nearest button
// that way for the arrows, Enter and Space press, the first key only shows the ring, a pointer press
// hides it, and what a dialog covers is out of reach (its keys and its buttons) until it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/ScriptDump.h"
#include "engine/StoredSettings.h"
#include "engine/World.h"
#include "tests/engine/UiScene.h"

using namespace engine;

namespace {

// Takes every arrow key while it is reachable.
class ArrowTaker : public Behaviour, public IKeyHandler {
  public:
    int taken = 0;
    bool OnKey(Key key) override {
        if (key != Key::Left && key != Key::Right) return false;
        ++taken;
        return true;
    }
};

class FocusNavigatorTest : public ::testing::Test {
  protected:
    FocusNavigatorTest() {
        StoredSettings::OpenInMemory();
        canvas = uitest::MakeCanvas();
        // Two rows of two, and one below: reading order A B C D E.
        for (auto [name, at] : {std::pair{"A", Vec2{-200, 300}},
                                {"B", Vec2{200, 310}},
                                {"C", Vec2{-200, 0}},
                                {"D", Vec2{200, 0}},
                                {"E", Vec2{0, -300}}})
            AddButton(name, canvas, at);
    }

    Button* AddButton(const std::string& name, GameObject* parent, Vec2 at) {
        GameObject* o = uitest::MakeImage(name, parent, at, {240, 120});
        auto* button = o->AddComponent<Button>();
        button->onClick.AddListener(std::function<void()>([this, name] { pressed += name; }));
        return button;
    }
    void Key(engine::Key key) {
        world.events().KeyDown(key);
        world.Step(World::kFrameSeconds);
    }
    std::string Focused() {
        const Button* b = world.events().focus().focused();
        return b ? b->gameObject()->name() : "";
    }

    World world;
    GameObject* canvas;
    std::string pressed;
};

TEST_F(FocusNavigatorTest, TheFirstKeyShowsTheRingThenTabGoesInReadingOrder) {
    EXPECT_EQ(Focused(), "");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "A");
    std::string order;
    for (int i = 0; i < 5; ++i) {
        Key(Key::Tab);
        order += Focused();
    }
    EXPECT_EQ(order, "BCDEA");  // and round again
    EXPECT_EQ(pressed, "");
}

TEST_F(FocusNavigatorTest, ArrowsGoToTheNearestButtonThatWayAndStopAtTheEdge) {
    Key(Key::Down);  // shows the ring on A
    struct Step {
        engine::Key key;
        const char* lands;
    };
    const Step steps[] = {{Key::Right, "B"}, {Key::Right, "B"}, {Key::Down, "D"}, {Key::Down, "E"},
                          {Key::Left, "E"},  {Key::Up, "C"},    {Key::Up, "A"},   {Key::Up, "A"}};
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(Focused(), s.lands) << KeyName(s.key);
    }
}

TEST_F(FocusNavigatorTest, EnterAndSpacePressTheFocusedButtonOnly) {
    Key(Key::Enter);  // only shows the ring: a stray Enter presses nothing
    EXPECT_EQ(pressed, "");
    Key(Key::Enter);
    Key(Key::Tab);
    Key(Key::Space);
    EXPECT_EQ(pressed, "AB");
}

TEST_F(FocusNavigatorTest, SkipsButtonsThatCannotBePressedOrAreHidden) {
    canvas->Find("A")->GetComponent<Button>()->interactable(false);
    canvas->Find("B")->SetActive(false);
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "C");
    canvas->Find("C")->GetComponent<Button>()->interactable(false);
    EXPECT_EQ(Focused(), "");  // the ring does not stay on a button that cannot be pressed
    Key(Key::Tab);             // and the next key starts again
    EXPECT_EQ(Focused(), "D");
}

TEST_F(FocusNavigatorTest, APointerPressHidesTheRingUntilTheNextKey) {
    Key(Key::Tab);
    Key(Key::Tab);
    ASSERT_EQ(Focused(), "B");
    world.events().PointerDown(0, uitest::Pixel({0, -800}));
    world.events().PointerUp(0, uitest::Pixel({0, -800}));
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(Focused(), "");
    Key(Key::Enter);  // shows the ring where it was, presses nothing yet
    EXPECT_EQ(Focused(), "B");
    EXPECT_EQ(pressed, "");
}

// What a script's dump says of the ring is what a player sees: a bot steers by it.
TEST_F(FocusNavigatorTest, TheDumpNamesTheButtonInTheRingWhileItShows) {
    EXPECT_TRUE(ScriptDump::Make(world)["focus"].is_null());
    Key(Key::Tab);
    Key(Key::Tab);
    EXPECT_EQ(ScriptDump::Make(world)["focus"],
              Harness::PathOf(*world.events().focus().focused()->gameObject()));
    EXPECT_TRUE(ScriptDump::Make(world)["focus"].get<std::string>().ends_with("/B"));
    world.events().PointerDown(0, uitest::Pixel({0, -800}));
    world.events().PointerUp(0, uitest::Pixel({0, -800}));
    world.Step(World::kFrameSeconds);
    EXPECT_TRUE(ScriptDump::Make(world)["focus"].is_null());
}

TEST_F(FocusNavigatorTest, ADialogTakesTheFocusAndTheKeysOfWhatItCovers) {
    auto* taker = canvas->AddComponent<ArrowTaker>();
    Key(Key::Left);
    EXPECT_EQ(taker->taken, 1);  // reachable: the handler has the arrows

    GameObject* dialog = uitest::MakeCanvas("Dialog", 10);
    uitest::MakeImage("Dimmer", dialog, {0, 0}, {1080, 1920});
    AddButton("Ok", dialog, {0, -500});
    Key(Key::Left);
    EXPECT_EQ(taker->taken, 1);  // covered: the arrow goes to the focus instead
    EXPECT_EQ(Focused(), "Ok");
    for (engine::Key k : {Key::Tab, Key::Up, Key::Right})
        Key(k);
    EXPECT_EQ(Focused(), "Ok");  // nothing under the dimmer can take the focus

    Destroy(dialog);
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(Focused(), "");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "A");
    Key(Key::Left);
    EXPECT_EQ(taker->taken, 2);
}

TEST_F(FocusNavigatorTest, TheRingIsDrawnLastAroundTheFocusedButton) {
    Key(Key::Tab);
    DrawList list;
    list.Build(world);
    ASSERT_FALSE(list.commands().empty());
    // No ring sprite set in this world: four bars around A, widened by the margin.
    const auto& commands = list.commands();
    ASSERT_GE(commands.size(), 4u);
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (size_t i = commands.size() - 4; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].object, nullptr);
        const Vec2 a = commands[i].world.Apply(commands[i].rect.min),
                   b = commands[i].world.Apply(commands[i].rect.max);
        low = {std::min({low.x, a.x, b.x}), std::min({low.y, a.y, b.y})};
        high = {std::max({high.x, a.x, b.x}), std::max({high.y, a.y, b.y})};
    }
    const float m = FocusNavigator::kRingMargin;
    EXPECT_NEAR(low.x, -200 - 120 - m, 0.01f);
    EXPECT_NEAR(high.x, -200 + 120 + m, 0.01f);
    EXPECT_NEAR(low.y, 300 - 60 - m, 0.01f);
    EXPECT_NEAR(high.y, 300 + 60 + m, 0.01f);
}

}  // namespace
