// The challenge unlock dialog slides in with the score and waits for the player to go home: both of
// its buttons lead to the home screen "Main".
#include "challenge/ChallengeUnlockDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Harness.h"
#include "engine/StoredSettings.h"
#include "screens/LoadSceneUtil.h"
#include "tests/economy/EndOfGameScene.h"

namespace {

using ChallengeUnlockDialogTest = EndOfGameScene;

TEST_F(ChallengeUnlockDialogTest, ShowsTheScoreAndWaitsForTheHomeOrCloseButton) {
    for (const char* button : {"HomeButton", "CloseButton"}) {
        SCOPED_TRACE(button);
        engine::SceneManager::LoadScene("GrassTheme");
        h.StepFrames(1);
        const int loadsBefore = *loads;
        const int homesBefore = *homeLoads;
        ChallengeUnlockDialog::ShowDialog(1234);
        EXPECT_TRUE(Dialog::CheckDialogShowing("ChallengeUnlockDialog"));
        h.StepSeconds(5);
        EXPECT_EQ(*loads, loadsBefore);  // nothing leaves by itself
        EXPECT_EQ(engine::Harness::TextOf("ChallengeUnlockDialog(Clone)/Frame/ScoreBox/Score"), "1234");

        h.ClearCues();
        ASSERT_TRUE(h.Tap(button));
        h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
        EXPECT_EQ(*homeLoads, homesBefore + 1);
        EXPECT_EQ(*loads, loadsBefore) << "no new board game";
        EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"button"});
        EXPECT_EQ(engine::Harness::Find("ChallengeUnlockDialog(Clone)"), nullptr);
    }
}

TEST_F(ChallengeUnlockDialogTest, ButtonsAreSilentWithTheSoundSwitchedOff) {
    engine::StoredSettings::SetInt("Sound", 0);
    ChallengeUnlockDialog::ShowDialog(1000);
    h.StepSeconds(1);
    ASSERT_TRUE(h.Tap("HomeButton"));
    EXPECT_TRUE(h.PlayedCues().empty());
}

}  // namespace
