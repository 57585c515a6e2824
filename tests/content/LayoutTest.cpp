/*
 * Builds small object trees with the content helpers and checks two things: that a path lookup
 * finds a child and its component, and that a button's icon and label are placed without touching.
 * A failed lookup has two outcomes, a logged message and a null result under ReleaseWiring, or a
 * stopped process without it. Every test needs a live engine::World before it creates objects, so
 * the world is declared first.
 */
#include "content/Layout.h"

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReleaseWiring.h"

using engine::GameObject;

namespace {

class LayoutLookup : public ::testing::Test {
  protected:
    // The tree is WinDialog / Frame / HomeButton and Message. Message is made without a button, so
    // the tests can tell a missing component from a missing object.
    LayoutLookup() {
        root = GameObject::Create("WinDialog");
        GameObject* frame = content::Make("Frame", root);
        content::AddButton(frame, {.name = "HomeButton", .style = "Green", .label = "Home"});
        content::Make("Message", frame);
    }

    engine::World world;
    GameObject* root = nullptr;
};

TEST_F(LayoutLookup, FindsWhatTheBuilderMade) {
    engine::Button* home = content::Require<engine::Button>(*root, "Frame/HomeButton", "Button");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->gameObject()->name(), "HomeButton");
    // The button carries its label as a child, as scripts and tests find it.
    EXPECT_NE(content::RequireChild(*root, "Frame/HomeButton/Label"), nullptr);
}

// ReleaseWiring must be in scope before the lookups, or the first one would end the test process.
// The two messages differ: one names a path that leads nowhere, the other an object that exists
// but lacks the component.
TEST_F(LayoutLookup, AMissingObjectOrComponentIsAWiringMistakeThatNamesIt) {
    ReleaseWiring release;
    LogCapture log;
    EXPECT_EQ(content::Require<engine::Button>(*root, "Frame/NextButton", "Button"), nullptr);
    EXPECT_TRUE(log.Contains("no object \"Frame/NextButton\" under \"WinDialog\""));
    EXPECT_EQ(content::Require<engine::Button>(*root, "Frame/Message", "Button"), nullptr);
    EXPECT_TRUE(log.Contains("\"Frame/Message\" under \"WinDialog\" has no Button"));
}

// The misspelt path is deliberate. EXPECT_DEATH runs the lookup in a child process and matches its
// error output, so the other tests carry on.
TEST_F(LayoutLookup, ATypoStopsATestBuild) {
    EXPECT_DEATH(content::Require<engine::Button>(*root, "Frame/HomeButon", "Button"),
                 "no object \"Frame/HomeButon\" under \"WinDialog\"");
}

}  // namespace

namespace {

// A button with an icon and a word: the word's box must start right of the icon and end inside the
// button, on every size the screens use, or a short button's word runs into its icon.
TEST(LayoutButton, AWordBesideAnIconKeepsClearOfItAndInsideTheButton) {
    engine::World world;
    struct Case {
        const char* label;
        engine::Vec2 size;
    };
    const Case cases[] = {
        {"Home", {340, 150}}, {"Retry", {300, 140}}, {"Continue", {420, 150}}, {"Levels", {620, 190}}};
    GameObject* parent = GameObject::Create("Frame");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Button* button = content::AddButton(
            parent, {.name = c.label, .style = "Green", .label = c.label, .icon = "Home", .size = c.size});
        const engine::RectTransform& icon = button->gameObject()->Find("Icon")->rectTransform();
        const engine::RectTransform& label = button->gameObject()->Find("Label")->rectTransform();
        // Positions are centres measured from the middle of the button, so an edge is the centre
        // plus or minus half the size. A button 340 wide reaches from -170 to 170, and with the
        // margin of 8 its contents must stay within -162 to 162.
        const float iconRight = icon.anchoredPosition().x + icon.sizeDelta().x / 2;
        const float labelLeft = label.anchoredPosition().x - label.sizeDelta().x / 2;
        const float labelRight = label.anchoredPosition().x + label.sizeDelta().x / 2;
        EXPECT_GE(labelLeft, iconRight + 8);
        EXPECT_LE(labelRight, c.size.x / 2 - 8);
        EXPECT_GE(icon.anchoredPosition().x - icon.sizeDelta().x / 2, -c.size.x / 2 + 8);
    }
}

// With no icon to clear, the label's box takes the full 360 and its centre stays at 0.
TEST(LayoutButton, AWordAloneIsCentredOnTheWholeButton) {
    engine::World world;
    engine::Button* button = content::AddButton(
        GameObject::Create("Frame"), {.name = "Ok", .style = "Green", .label = "OK", .size = {360, 140}});
    const engine::RectTransform& label = button->gameObject()->Find("Label")->rectTransform();
    EXPECT_FLOAT_EQ(label.anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(label.sizeDelta().x, 360);
}

}  // namespace
