// The lose dialog: visible as laid out without the show step, its texts each frame, and its buttons.
// It runs on a bare board controller (no cells or pieces), which is all the dialog reads from.
#include "economy/LoseDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "board/AllTextManager.h"
#include "board/MainGameController.h"
#include "engine/Harness.h"
#include "screens/LoadSceneUtil.h"
#include "screens/MainController.h"
#include "tests/economy/EndOfGameScene.h"
#include "tests/support/LogCapture.h"

namespace {

class LoseDialogTest : public EndOfGameScene {
  protected:
    // The mode statics are process-wide: start every test in Arcade whatever ran before.
    LoseDialogTest() {
        MainController::Playmode = MainController::PlayMode::Arcade;
        MainController::TotalTarget = 0;
    }
    void BuildBoard() override {
        engine::GameObject* board = engine::GameObject::Create("Board");
        board->AddComponent<MainGameController>();
        board->AddComponent<AllTextManager>();
    }
    ~LoseDialogTest() override {
        MainController::Playmode = MainController::PlayMode::Arcade;
        MainController::TotalTarget = 0;
    }
    static MainGameController& Game() { return *MainGameController::Instance(); }
    static std::string Text(const std::string& path) {
        return engine::Harness::TextOf("LoseDialog(Clone)/Frame/" + path).value_or("<none>");
    }

    LogCapture log;  // the bare board complains about its missing cells
};

TEST_F(LoseDialogTest, AppearsAtOnceAsLaidOutWithTheScore) {
    Game().score = 1234;
    LoseDialog::ShowDialog(1234);
    engine::GameObject* dialog = engine::Harness::Find("LoseDialog(Clone)");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(log.Contains("Lose"));
    EXPECT_FALSE(Dialog::HasDialogShowing());  // not shown through the framework, so not stacked
    EXPECT_FLOAT_EQ(dialog->Find("Frame")->rectTransform().localPosition().y, 0);

    h.StepFrames(1);
    EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"lose"});
    EXPECT_EQ(LoseDialog::Instance(), dialog->GetComponent<LoseDialog>());
    EXPECT_EQ(h.VisibleTexts()["LoseDialog(Clone)/Frame/ArcadePanel/ScoreBox/Score"], "1234");
    EXPECT_FALSE(dialog->Find("Frame/LevelPanel")->activeSelf());

    Game().score = 1250;  // read every frame
    h.StepFrames(1);
    EXPECT_EQ(Text("ArcadePanel/ScoreBox/Score"), "1250");
}

TEST_F(LoseDialogTest, LevelsModeShowsWhatIsLeftOfTheTarget) {
    MainController::Playmode = MainController::PlayMode::Level;
    MainController::TotalTarget = 20;
    AllTextManager::Instance()->HeartBlockBrokenNum = 7;
    AllTextManager::Instance()->TaajBlockBrokenNum = 20;
    LoseDialog::ShowDialog(0);
    h.StepFrames(1);
    EXPECT_EQ(Text("LevelPanel/Hearts/HeartText"), "13");
    EXPECT_EQ(Text("LevelPanel/Crowns/TaajText"), "0");
    const engine::GameObject* arcadePanel =
        engine::Harness::Find("LoseDialog(Clone)")->Find("Frame/ArcadePanel");
    ASSERT_NE(arcadePanel, nullptr);
    EXPECT_FALSE(arcadePanel->activeSelf());
    // The marks of this board's theme (build position 1: Grass).
    const engine::GameObject* heart = engine::Harness::Find("HeartImg");
    ASSERT_NE(heart, nullptr);
    const engine::Sprite* mark = heart->GetComponent<engine::Image>()->sprite();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->path, "Sprites/Themes/Grass/Heart");
}

TEST_F(LoseDialogTest, RetryStartsANewGameOnceTheDialogHasClosed) {
    Game().score = 300;
    AllTextManager::Instance()->HeartBlockBrokenNum = 3;
    LoseDialog::ShowDialog(300);
    h.StepFrames(1);
    engine::Ref<engine::GameObject> dialog(engine::Harness::Find("LoseDialog(Clone)"));

    h.ClearCues();
    ASSERT_TRUE(h.Tap("RetryButton"));
    // A second press while it closes (the button slides away fast, so pressed here directly).
    dialog->GetComponent<LoseDialog>()->Retry();
    EXPECT_EQ(h.PlayedCues(), (std::vector<std::string>{"button", "button"}));
    EXPECT_EQ(Game().score, 300);  // the board stays as it was under the closing dialog
    h.StepSeconds(0.3f);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Game().score, 0);
    EXPECT_EQ(AllTextManager::Instance()->HeartBlockBrokenNum, 0);

    Game().score = 77;  // the new game goes on; no second reset comes after it
    h.StepSeconds(1);
    EXPECT_EQ(Game().score, 77);
}

TEST_F(LoseDialogTest, HomeAndCloseGoHome) {
    for (const char* button : {"HomeButton", "CloseButton"}) {
        SCOPED_TRACE(button);
        engine::SceneManager::LoadScene("GrassTheme");
        h.StepFrames(1);
        const int homesBefore = *homeLoads;
        LoseDialog::ShowDialog(10);
        h.StepFrames(1);
        h.ClearCues();
        ASSERT_TRUE(h.Tap(button));
        h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
        EXPECT_EQ(*homeLoads, homesBefore + 1);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
        EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"button"});
        EXPECT_EQ(engine::Harness::Find("LoseDialog(Clone)"), nullptr);
    }
}

TEST_F(LoseDialogTest, TheLoseCueFollowsTheSoundSwitch) {
    engine::StoredSettings::SetInt("Sound", 0);
    LoseDialog::ShowDialog(10);
    h.StepFrames(1);
    EXPECT_TRUE(h.PlayedCues().empty());
    EXPECT_TRUE(log.Contains("Lose"));
}

}  // namespace
