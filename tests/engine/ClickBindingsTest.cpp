/*
 * Connects a panel's buttons to its methods through one table of button and method pairs, and
 * takes the connections away again. The fixture sets two of the panel's three buttons. Each test
 * hands the panel and the table to Bind or Unbind, fires onClick directly in place of a real
 * click, and reads what ran, and in which order, from the panel's own log.
 */
#include "engine/ClickBindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

using namespace engine;

namespace {

class Panel : public Behaviour {
  public:
    Ref<Button> okButton;
    Ref<Button> closeButton;
    Ref<Button> helpButton;  // never set by this test's builder
    std::vector<std::string> calls;

    void Ok() { calls.push_back("ok"); }
    void Close() { calls.push_back("close"); }
    void Help() { calls.push_back("help"); }
};

// The rows hold pointers to members, not to objects, so the table names no particular panel: Bind
// and Unbind get that as their first argument.
constexpr ClickBinding<Panel> kClicks[] = {
    {&Panel::okButton, &Panel::Ok}, {&Panel::closeButton, &Panel::Close}, {&Panel::helpButton, &Panel::Help}};

class ClickBindingsTest : public ::testing::Test {
  protected:
    ClickBindingsTest() {
        GameObject* root = GameObject::Create("Panel");
        panel = root->AddComponent<Panel>();
        panel->okButton = GameObject::Create("Ok", root)->AddComponent<Button>();
        panel->closeButton = GameObject::Create("Close", root)->AddComponent<Button>();
    }

    World world;
    Panel* panel = nullptr;
};

TEST_F(ClickBindingsTest, EachButtonCallsItsOwnMethodWhileBound) {
    Bind(*panel, kClicks);
    // Clicked in the opposite order to the table, so the log can only match if each click ran its
    // own row's method.
    panel->closeButton->onClick.Invoke();
    panel->okButton->onClick.Invoke();
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"close", "ok"}));
}

TEST_F(ClickBindingsTest, UnbindSilencesEveryButtonAndABindAfterItCallsOnce) {
    Bind(*panel, kClicks);
    Unbind(*panel, kClicks);
    panel->okButton->onClick.Invoke();
    EXPECT_TRUE(panel->calls.empty());

    // Shown, hidden, shown again: one listener, not two.
    Bind(*panel, kClicks);
    panel->okButton->onClick.Invoke();
    EXPECT_EQ(panel->calls, std::vector<std::string>{"ok"});
    EXPECT_EQ(panel->okButton->onClick.listenerCount(), 1u);
}

TEST_F(ClickBindingsTest, AButtonTheBuilderDidNotSetIsSkipped) {
    Bind(*panel, kClicks);
    EXPECT_EQ(panel->closeButton->onClick.listenerCount(), 1u);
    Unbind(*panel, kClicks);
    EXPECT_EQ(panel->closeButton->onClick.listenerCount(), 0u);
}

}  // namespace
