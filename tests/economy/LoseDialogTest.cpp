// The lose dialog: visible as laid out without the show step, its texts each frame, and its buttons.
// The board is a layer above the dialog: the test stands in for it through the dialog's board links.
#include "economy/LoseDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "content/LayerLinks.h"
#include "engine/Harness.h"
#include "screens/LoadSceneUtil.h"
#include "screens/MainController.h"
#include "tests/economy/EndOfGameScene.h"
#include "tests/support/LogCapture.h"

namespace {

// The board the dialog reads and restarts, as far as the dialog sees it.
struct Board {
    int32_t score = 0;
    int32_t heartsBroken = 0;
    int32_t crownsBroken = 0;
    int newGames = 0;
};
Board board;

class LoseDialogTest : public EndOfGameScene {
  protected:
    // The mode statics are process-wide: start every test in Arcade whatever ran before.
    LoseDialogTest() {
        MainController::Playmode = MainController::PlayMode::Arcade;
        MainController::TotalTarget = 0;
        board = {};
        LoseDialog::BoardScore = [] { return std::optional<int32_t>(board.score); };
        LoseDialog::BoardBrokenTargets = [] {
            return std::optional<LoseDialog::BrokenTargets>({board.heartsBroken, board.crownsBroken});
        };
        LoseDialog::RetryBoard = [] {
            ++board.newGames;
            board = {.newGames = board.newGames};
        };
    }
    ~LoseDialogTest() override {
        MainController::Playmode = MainController::PlayMode::Arcade;
        MainController::TotalTarget = 0;
        ConnectLayers();  // the game's own links again
    }
    static std::string Text(const std::string& path) {
        return engine::Harness::TextOf("LoseDialog(Clone)/Frame/" + path).value_or("<none>");
    }

    LogCapture log;
};

TEST_F(LoseDialogTest, AppearsAtOnceAsLaidOutWithTheScore) {
    board.score = 1234;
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

    board.score = 1250;  // read every frame
    h.StepFrames(1);
    EXPECT_EQ(Text("ArcadePanel/ScoreBox/Score"), "1250");
}

TEST_F(LoseDialogTest, LevelsModeShowsWhatIsLeftOfTheTarget) {
    MainController::Playmode = MainController::PlayMode::Level;
    MainController::TotalTarget = 20;
    board.heartsBroken = 7;
    board.crownsBroken = 20;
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
    board.score = 300;
    board.heartsBroken = 3;
    LoseDialog::ShowDialog(300);
    h.StepFrames(1);
    engine::Ref<engine::GameObject> dialog(engine::Harness::Find("LoseDialog(Clone)"));

    h.ClearCues();
    ASSERT_TRUE(h.Tap("Retry"));
    // A second press while it closes (the button slides away fast, so pressed here directly).
    dialog->GetComponent<LoseDialog>()->Retry();
    EXPECT_EQ(h.PlayedCues(), (std::vector<std::string>{"button", "button"}));
    EXPECT_EQ(board.newGames, 0);  // the board stays as it was under the closing dialog
    h.StepSeconds(0.3f);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(board.newGames, 1);

    h.StepSeconds(1);  // no second new game comes after it
    EXPECT_EQ(board.newGames, 1);
}

TEST_F(LoseDialogTest, HomeAndCloseGoHome) {
    for (const char* button : {"Home", "CloseButton"}) {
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
