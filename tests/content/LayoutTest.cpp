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

TEST_F(LayoutLookup, AMissingObjectOrComponentIsAWiringMistakeThatNamesIt) {
    ReleaseWiring release;
    LogCapture log;
    EXPECT_EQ(content::Require<engine::Button>(*root, "Frame/NextButton", "Button"), nullptr);
    EXPECT_TRUE(log.Contains("no object \"Frame/NextButton\" under \"WinDialog\""));
    EXPECT_EQ(content::Require<engine::Button>(*root, "Frame/Message", "Button"), nullptr);
    EXPECT_TRUE(log.Contains("\"Frame/Message\" under \"WinDialog\" has no Button"));
}

TEST_F(LayoutLookup, ATypoStopsATestBuild) {
    EXPECT_DEATH(content::Require<engine::Button>(*root, "Frame/HomeButon", "Button"),
                 "no object \"Frame/HomeButon\" under \"WinDialog\"");
}

}  // namespace
