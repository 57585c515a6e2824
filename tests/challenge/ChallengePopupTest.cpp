// The home screen's challenge button and its popups: the lock popup while the mode is locked, the
// challenge scene while today's three are not done, the popup of a finished day after that. A popup
// pops open, shows the best score where it has one, and shrinks away and goes when its button is
// pressed.
#include "challenge/ChallengeDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Keys.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "screens/GameController.h"
#include "screens/LoadSceneUtil.h"
#include "tests/screens/HomeScene.h"

namespace Keys = Core::Keys;
using engine::Harness;

namespace {

using ChallengePopupTest = HomeScene;

float FrameScale(const std::string& popup) {
    engine::GameObject* frame = Harness::Find(popup + "/Frame");
    return frame ? frame->rectTransform().localScale().x : -1;
}

TEST_F(ChallengePopupTest, TheButtonFollowsTheLockAndTodaysCount) {
    struct Case {
        int lock;   // "LockChallenge"
        int count;  // "ChallengeCount"
        const char* popup;
        bool entersChallenge;
    };
    const Case cases[] = {
        {1, 0, "LockChallengeDialog", false},
        {1, 3, "LockChallengeDialog", false},
        {0, 0, nullptr, true},
        {0, 2, nullptr, true},
        {100, 1, nullptr, true},
        {0, 3, "CompleteChallengeDialog", false},
        {0, 4, "CompleteChallengeDialog", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lock " + std::to_string(c.lock) + ", count " + std::to_string(c.count));
        OpenHome();
        Keys::LockChallenge.Set(c.lock);
        Keys::ChallengeCount.Set(c.count);
        const int loadsBefore = *challengeLoads;

        ASSERT_TRUE(h.Tap("ChallengeButton"));
        h.StepSeconds(LoadSceneUtil::kTransitionSeconds);

        EXPECT_EQ(*challengeLoads - loadsBefore, c.entersChallenge ? 1 : 0);
        EXPECT_EQ(ActiveScene(), c.entersChallenge ? "Game" : "Main");
        for (const char* name : {"LockChallengeDialog", "CompleteChallengeDialog"}) {
            const bool expected = c.popup && std::string(c.popup) == name;
            EXPECT_EQ(Harness::Find(std::string("Canvas/") + name) != nullptr, expected) << name;
        }
        if (c.entersChallenge) {
            EXPECT_EQ(GameController::Instance()->startChallengeStars, c.count);
            EXPECT_EQ(GameController::Instance()->endChallengeStars, c.count);
        }
        EXPECT_EQ(Keys::LockChallenge.Get(), c.lock);  // the button never unlocks the mode itself
    }
}

TEST_F(ChallengePopupTest, TheLockPopupShowsTheBestScoreAndPopsOpen) {
    OpenHome();
    Keys::HigherScore.Set(640);
    ASSERT_TRUE(h.Tap("ChallengeButton"));
    const std::string popup = "Canvas/LockChallengeDialog";
    ASSERT_NE(Harness::Find(popup), nullptr);

    EXPECT_LT(FrameScale(popup), 0.5f);  // a frame after the press: just starting to open
    h.StepSeconds(0.1f);
    EXPECT_GT(FrameScale(popup), 1.0f);  // the back ease overshoots before it settles
    h.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(FrameScale(popup), 1.0f);

    const auto texts = h.VisibleTexts();
    EXPECT_EQ(texts.at(popup + "/Frame/ScoreBox/Score"), "640");
    EXPECT_NE(texts.at(popup + "/Frame/Message").find("1000"), std::string::npos);
    EXPECT_NE(texts.at(popup + "/Frame/Message").find("Arcade"), std::string::npos);
}

TEST_F(ChallengePopupTest, ItsButtonShrinksThePopupAwayAndThenDestroysIt) {
    struct Case {
        int lock;
        int count;
        const char* popup;
    };
    for (const Case& c : {Case{1, 0, "LockChallengeDialog"}, Case{0, 3, "CompleteChallengeDialog"}}) {
        SCOPED_TRACE(c.popup);
        OpenHome();
        Keys::LockChallenge.Set(c.lock);
        Keys::ChallengeCount.Set(c.count);
        ASSERT_TRUE(h.Tap("ChallengeButton"));
        h.StepSeconds(0.5f);
        const std::string popup = std::string("Canvas/") + c.popup;
        auto* element = Harness::Find(popup)->GetComponent<ChallengeDialog>();
        ASSERT_NE(element, nullptr);
        const engine::Ref<engine::GameObject> object(element->gameObject());

        h.ClearCues();
        ASSERT_TRUE(h.Tap(popup + "/Frame/OkButton"));
        EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"button"});
        EXPECT_TRUE(element->isClosing());
        h.StepSeconds(0.05f);
        ASSERT_TRUE(object);
        EXPECT_GT(FrameScale(popup), 1.0f);  // the back ease-in first swells a little
        // A second press while it closes neither restarts the shrink nor closes it twice.
        ASSERT_TRUE(h.Tap(popup + "/Frame/OkButton"));
        h.StepSeconds(0.05f);
        ASSERT_TRUE(object);
        EXPECT_LT(FrameScale(popup), 1.0f);
        h.StepSeconds(0.1f);  // 0.25 s after the first press
        EXPECT_FALSE(object);
        EXPECT_EQ(ActiveScene(), "Main");
        ASSERT_TRUE(
            h.Tap("ChallengeButton"));  // the home screen takes presses again: the same popup comes back
        EXPECT_NE(Harness::Find(popup), nullptr);
    }
}

// The back key closes a popup as its button does; the home screen behind takes only the next one.
TEST_F(ChallengePopupTest, TheBackKeyClosesThePopupBeforeTheHomeScreenSeesIt) {
    struct Case {
        int lock;
        int count;
        const char* popup;
    };
    for (const Case& c : {Case{1, 0, "LockChallengeDialog"}, Case{0, 3, "CompleteChallengeDialog"}}) {
        SCOPED_TRACE(c.popup);
        OpenHome();
        Keys::LockChallenge.Set(c.lock);
        Keys::ChallengeCount.Set(c.count);
        ASSERT_TRUE(h.Tap("ChallengeButton"));
        h.StepSeconds(0.3f);
        const engine::Ref<engine::GameObject> object(Harness::Find(std::string("Canvas/") + c.popup));
        ASSERT_TRUE(object);
        engine::GameObject* exitPrompt = Harness::Find("Canvas")->Find("ExitScreenPopup");
        ASSERT_NE(exitPrompt, nullptr);

        h.ClearCues();
        h.Back();
        EXPECT_TRUE(object->GetComponent<ChallengeDialog>()->isClosing());
        EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"button"});
        EXPECT_FALSE(exitPrompt->activeSelf()) << "the key went no further than the popup";
        h.StepSeconds(ChallengeDialog::kScaleSeconds + 0.05f);
        EXPECT_FALSE(object);

        h.Back();
        EXPECT_TRUE(exitPrompt->activeSelf());
    }
}

TEST_F(ChallengePopupTest, ThePopupOfAFinishedDayCarriesNoScore) {
    OpenHome();
    Keys::LockChallenge.Set(0);
    Keys::ChallengeCount.Set(3);
    Keys::HigherScore.Set(640);
    ASSERT_TRUE(h.Tap("ChallengeButton"));
    h.StepSeconds(0.3f);
    const auto texts = h.VisibleTexts();
    const std::string message = texts.at("Canvas/CompleteChallengeDialog/Frame/Message");
    EXPECT_NE(message.find("three"), std::string::npos);
    EXPECT_NE(message.find("tomorrow"), std::string::npos);
    for (const auto& [path, text] : texts)
        EXPECT_NE(text, "640") << path;
}

}  // namespace
