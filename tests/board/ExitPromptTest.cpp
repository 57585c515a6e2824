// The back key on a board: it hides a notice that is showing, and otherwise opens and closes the exit
// prompt; the prompt's Yes keeps the game and the best score and goes home, its No stays.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "board/AllTextManager.h"
#include "board/GameDataSave.h"
#include "core/Keys.h"
#include "economy/LoseDialog.h"
#include "engine/Canvas.h"
#include "engine/Harness.h"
#include "screens/LoadSceneUtil.h"
#include "tests/board/BoardSetups.h"

namespace {

using engine::GameObject;
using engine::Harness;

class ExitPrompt : public BoardSetups {
  protected:
    ExitPrompt() {
        engine::SceneManager::Register(0, "Main", [this](engine::Scene&) {
            ++*homeLoads;
            GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        });
    }
    static bool Shown(std::string_view name) {
        const GameObject* object = Harness::Find(name);
        return object && object->activeInHierarchy();
    }
    void BackKey() {
        h.Back();
        h.StepFrames(1);
    }

    std::shared_ptr<int> homeLoads = std::make_shared<int>(0);
};

TEST_F(ExitPrompt, TheBackKeyOpensAndClosesItAndNoStays) {
    Load(2);
    BackKey();
    EXPECT_TRUE(Shown("ExitScreen"));
    BackKey();
    EXPECT_FALSE(Shown("ExitScreen"));
    BackKey();
    ASSERT_TRUE(Shown("ExitScreen"));
    h.ClearCues();
    ASSERT_TRUE(h.Tap("ExitNo"));
    EXPECT_FALSE(Shown("ExitScreen"));
    EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"button"});
    h.StepSeconds(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "SandTheme");
}

struct PanelCase {
    const char* name;
    engine::Ref<GameObject> AllTextManager::*panel;
    bool disarms;
};
void PrintTo(const PanelCase& c, std::ostream* out) {
    *out << c.name;
}

class ExitPromptPanels : public ExitPrompt, public ::testing::WithParamInterface<PanelCase> {};

// A panel on the board goes first, closed as its close button would (the power-up ones disarm);
// the prompt comes with the next press.
TEST_P(ExitPromptPanels, TheBackKeyHidesAShownPanelFirst) {
    const PanelCase c = GetParam();
    Load(2);
    AllTextManager& state = *AllTextManager::Instance();
    GameObject* panel = (state.*c.panel).Get();
    if (!panel) {
        // The scene may build the power-up panels later; this board stands one in.
        panel = GameObject::Create(c.name);
        state.*c.panel = panel;
    }
    state.IsHammerUse = true;
    panel->SetActive(true);
    BackKey();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(Shown("ExitScreen"));
    EXPECT_EQ(state.IsHammerUse, !c.disarms);
    BackKey();
    EXPECT_TRUE(Shown("ExitScreen"));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, ExitPromptPanels,
    ::testing::Values(PanelCase{"PowerPurchasePanel", &AllTextManager::PowerPurchasePanel, true},
                      PanelCase{"UnlockOnLevelPanel", &AllTextManager::UnlockOnLevelPanel, true},
                      PanelCase{"CoinsNotEnoughPanel", &AllTextManager::CoinsNotEnoughPanel, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The lose dialog is the screen of a finished game: the key does not open the prompt over it.
TEST_F(ExitPrompt, TheBackKeyDoesNothingOverTheLoseDialog) {
    MainGameController& b = Load(2);
    b.ShowGameEnd();
    h.StepSeconds(0.5f);
    ASSERT_NE(LoseDialog::Instance(), nullptr);
    BackKey();
    EXPECT_FALSE(Shown("ExitScreen"));
}

// A prompt opened while the game's end counts down goes when the end's dialogs come.
TEST_F(ExitPrompt, TheEndOfTheGameTakesThePromptAway) {
    MainGameController& b = Load(2);
    FillAllBut({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}});
    GiveTray({19, 19, 19});
    b.GameEnd(1.0f);
    BackKey();
    ASSERT_TRUE(Shown("ExitScreen"));
    h.StepSeconds(1.2f);
    EXPECT_EQ(b.backLifeNum, 1) << "the end's step has run";
    EXPECT_FALSE(Shown("ExitScreen"));
}

// Yes keeps the game on the board and the best score at the press, before the curtain is up, then
// goes home once, however often it is pressed.
TEST_F(ExitPrompt, YesSavesTheGameAndTheBestScoreThenGoesHome) {
    MainGameController& b = Load(2);
    GiveTray({19, 1, 1});
    ASSERT_TRUE(LandOn(Waiting(0), {1, 1}));
    Settle();
    ASSERT_EQ(b.score, 9);
    GameDataSave::DataClear(b.gameModel);
    Core::Keys::HigherScore.Set(0);
    const GameModel model = b.gameModel;

    BackKey();
    ASSERT_TRUE(h.Tap("ExitYes"));
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "SandTheme");
    const std::optional<LevelData> saved = GameDataSave::ReadArcadeGame(model);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Score, 9);
    EXPECT_EQ(saved->AllBlock.size(), 9u);
    EXPECT_EQ(saved->widgets.size(), 2u);
    EXPECT_EQ(Core::Keys::HigherScore.Get(), 9);

    h.Tap("ExitYes");  // a second press while the curtain runs
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds * 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(*homeLoads, 1);
}

}  // namespace
