// Playing the challenge scene through its real drag path: opening the level of the day, drops and
// pick-ups, the reset button, finishing a puzzle once, the day's dialogs, the scene's buttons and
// the back key, and a broken level file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/BurloBlock.h"
#include "challenge/ChallengeDump.h"
#include "challenge/ChallengeSceneUICtrl.h"
#include "core/UserData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "screens/DialogUtil.h"
#include "screens/GameController.h"
#include "screens/LoadSceneUtil.h"
#include "tests/challenge/ChallengeScene.h"

namespace {

using Level::Cell;
using Level::Scene::WoodType;
namespace Keys = Core::Keys;

bool Showing(const char* dialog) {
    return Dialog::CheckDialogShowing(dialog);
}

class ChallengePlay : public ChallengeScene {
  protected:
    bool InTray(size_t piece) {
        const auto tray = controller().allWidget();
        return std::find(tray.begin(), tray.end(), &Piece(piece)) != tray.end();
    }
    WoodType TypeAt(Cell cell) {
        const auto index = controller().round()->board().IndexOf(cell);
        return controller().allWood.at(*index)->type;
    }
    // Every piece to its place; then the beat in which the solved figure stands alone on screen.
    void SolveAll() {
        for (size_t i = 0; i < controller().widgets.size(); ++i) {
            DropAtSolution(i);
            Settle();
        }
        h.StepSeconds(kFinishedShapeBeat);
    }
    static constexpr float kFinishedShapeBeat = 0.8f;
};

TEST_F(ChallengePlay, OpensTheLevelOfTheDayAndMovesTheNextLevelOn) {
    Keys::NextLevelId.Set(7);
    Level::LevelController& level = OpenDaily(7);
    EXPECT_EQ(Keys::NextLevelId.Get(), 8);
    EXPECT_FALSE(level.isGuideState());
    EXPECT_EQ(level.widgets.size(), level.round()->pieces().size());
    EXPECT_EQ(level.allWidget().size(), level.widgets.size());
    EXPECT_NE(engine::Harness::Find("Canvas/Board/Wood_0_0"), nullptr);
    EXPECT_EQ(engine::Harness::Find("ChallengeGuideHand"), nullptr);
}

// The command line's --challenge N: that level once, the guide for 0, and the stored progress kept.
TEST_F(ChallengePlay, ALevelAskedForOpensOnceAndLeavesTheProgressAlone) {
    const struct {
        int32_t asked;
        bool guide;
    } cases[] = {{42, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        Keys::IsFirstPlayChallenge.Set(1);
        Keys::PlayLevelId.Set(7);
        Keys::NextLevelId.Set(9);
        Level::LevelController::levelToOpen = c.asked;
        Level::LevelController* level = Open();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->levelId, c.asked);
        EXPECT_EQ(level->isGuideState(), c.guide);
        EXPECT_EQ(Keys::PlayLevelId.Get(), 7);
        EXPECT_EQ(Keys::NextLevelId.Get(), 9);
        EXPECT_FALSE(Level::LevelController::levelToOpen);
        // The dump's tray boxes: one per piece, each round its piece's home in the tray.
        const std::vector<engine::Rect> rects = level->TrayRects();
        ASSERT_EQ(rects.size(), level->widgets.size());
        const engine::Vec2 tray = level->widgetParentTransform->rectTransform().localPosition();
        for (size_t i = 0; i < rects.size(); ++i) {
            const engine::Vec2 home = tray + level->widgets[i]->rectTransform().localPosition();
            EXPECT_TRUE(rects[i].Contains(home)) << "piece " << i;
            EXPECT_EQ(rects[i].size().x, 56.0f * static_cast<float>(level->widgets[i]->boxWidthCount));
        }
    }
    EXPECT_EQ(OpenDaily(7).levelId, 7);  // and the next opening is the day's again
}

// On an install that has not finished the guide, a level opened by number is still no guide: its
// pieces move (they used to stay locked, as the guide's do), and the guide stays pending.
TEST_F(ChallengePlay, ALevelAskedForBeforeTheGuideIsDoneCanBePlayed) {
    Level::LevelController::levelToOpen = 5;
    Open();
    ASSERT_EQ(controller().levelId, 5);
    ASSERT_FALSE(controller().isGuideState());
    DropAtSolution(0);
    Settle();
    EXPECT_FALSE(InTray(0));
    EXPECT_EQ(Keys::IsFirstPlayChallenge.Get(), 0);
}

TEST_F(ChallengePlay, ADropOnTheSolutionPlacesThePieceAndCoversItsCells) {
    OpenDaily(1);
    Level::Scene::Widget& piece = Piece(0);
    DropAtSolution(0);
    Settle();
    EXPECT_FALSE(InTray(0));
    EXPECT_EQ(piece.gameObject()->parent(), controller().woodParentTransform.Get());
    // On the board its centre cell lies exactly on the cell (both in the board container).
    const engine::Vec2 cell =
        CellPosition({piece.woodRowIndex, piece.woodColumnIndex}) - controller().BoardPosition();
    EXPECT_NEAR((piece.AnchorPosition() - cell).Length(), 0, 0.01f);
    for (size_t wood : controller().round()->pieces()[0].coverWoods)
        EXPECT_EQ(controller().allWood[wood]->type, WoodType::Full);
}

TEST_F(ChallengePlay, ARefusedDropGoesHomeAndAPickedUpPieceFreesItsCellsAtOnce) {
    OpenDaily(1);
    Level::Scene::Widget& piece = Piece(0);
    const engine::Vec2 home = piece.oldPosition;
    DropAt(piece, {0, 900});  // far from every cell
    Settle();
    EXPECT_TRUE(InTray(0));
    EXPECT_EQ(piece.rectTransform().localPosition(), home);

    DropAtSolution(0);
    Settle();
    const std::vector<size_t> covered = controller().round()->pieces()[0].coverWoods;
    ASSERT_FALSE(covered.empty());
    PickUp(piece);  // still held
    for (size_t wood : covered)
        EXPECT_EQ(controller().allWood[wood]->type, WoodType::Empty);
    EXPECT_TRUE(InTray(0));
    h.MoveTo({0, 900});
    h.Release();
    Settle();
    EXPECT_EQ(piece.rectTransform().localPosition(), home);
    for (size_t wood : covered)
        EXPECT_EQ(controller().allWood[wood]->type, WoodType::Empty);
}

TEST_F(ChallengePlay, ResetSendsEveryPlacedPieceHomeAndFreesTheBoard) {
    OpenDaily(1);
    DropAtSolution(0);
    Settle();
    DropAtSolution(1);
    Settle();
    ASSERT_FALSE(InTray(0));
    ASSERT_TRUE(h.Tap("ResetBtn"));
    Settle();
    for (size_t i : {0u, 1u}) {
        EXPECT_TRUE(InTray(i));
        EXPECT_EQ(Piece(i).rectTransform().localPosition(), Piece(i).oldPosition);
        EXPECT_EQ(Piece(i).gameObject()->parent(), controller().widgetParentTransform.Get());
    }
    for (const auto& wood : controller().allWood)
        EXPECT_NE(wood->type, WoodType::Full);
    EXPECT_EQ(UserData::Money(), 100);  // free of charge
}

TEST_F(ChallengePlay, FinishingPaysOnceShowsTheWinDialogAndNextOpensTheFollowingPuzzle) {
    Keys::NextLevelId.Set(1);
    OpenDaily(1);
    for (size_t i = 0; i < controller().widgets.size(); ++i) {
        DropAtSolution(i);
        Settle();
    }
    EXPECT_EQ(UserData::Money(), 110);   // paid at once,
    EXPECT_FALSE(Showing("WinDialog"));  // but the solved figure is seen first
    h.StepSeconds(kFinishedShapeBeat);
    EXPECT_TRUE(controller().round()->IsCompleted());
    EXPECT_EQ(UserData::Money(), 110);
    EXPECT_EQ(Keys::PlayLevelId.Get(), 2);
    EXPECT_EQ(Keys::ChallengeCount.Get(), 1);
    EXPECT_EQ(platform.events, std::vector<std::string>{"level_finish L0001_0001 110"});
    ASSERT_TRUE(Showing("WinDialog"));
    EXPECT_EQ(engine::Harness::TextOf("WinDialog(Clone)/Frame/Coins/CoinText"), "+10");

    controller().DoneLevel();  // a second finish pays nothing
    EXPECT_EQ(UserData::Money(), 110);
    EXPECT_EQ(Keys::ChallengeCount.Get(), 1);

    ASSERT_TRUE(h.Tap("Next"));
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    ASSERT_NE(Level::LevelController::Instance(), nullptr);
    EXPECT_EQ(controller().levelId, 2);
    EXPECT_EQ(Keys::NextLevelId.Get(), 3);
    EXPECT_EQ(UserData::Money(), 110);
}

// The last piece lies down; before DoneLevel runs 0.2 s later, the player grabs a placed piece and
// drops another: nothing moves, nothing is paid twice.
TEST_F(ChallengePlay, InputStopsAtCompletionSoTheFinishCannotBeUndoneOrPaidTwice) {
    OpenDaily(1);
    const size_t last = controller().widgets.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        DropAtSolution(i);
        Settle();
    }
    DropAtSolution(last);
    h.StepFrames(2);
    ASSERT_TRUE(controller().round()->IsCompleted());
    const engine::Vec2 placed = Piece(0).rectTransform().localPosition();
    h.Press(engine::Harness::PositionOf(*Piece(0).gameObject()));
    h.MoveTo({0, -700});
    h.Release();
    Settle();
    EXPECT_EQ(Piece(0).rectTransform().localPosition(), placed);
    EXPECT_EQ(Piece(0).gameObject()->parent(), controller().woodParentTransform.Get());
    EXPECT_TRUE(controller().round()->board().IsFilled());
    EXPECT_EQ(UserData::Money(), 110);
    EXPECT_EQ(Keys::ChallengeCount.Get(), 1);
    EXPECT_EQ(GameController::Acquire().endChallengeStars, 1);
}

TEST_F(ChallengePlay, TheDaysThirdPuzzleShowsTheDayCompleteDialogWithItsCoins) {
    Keys::ChallengeCount.Set(2);
    OpenDaily(3);
    SolveAll();
    EXPECT_EQ(Keys::ChallengeCount.Get(), 3);
    EXPECT_FALSE(Showing("WinDialog"));
    ASSERT_TRUE(Showing("CompletedChallengeDialog"));
    h.StepSeconds(1);
    EXPECT_EQ(engine::Harness::TextOf("CompletedChallengeDialog(Clone)/Frame/Coins/CoinText"), "+10");
    EXPECT_EQ(engine::Harness::Find("CompletedChallengeDialog(Clone)/Frame/CoinRow")->childCount(), 5u);
    EXPECT_EQ(UserData::Money(), 110);
    EXPECT_EQ(*homeLoads, 0);  // it waits for the player
    ASSERT_TRUE(h.Tap("HomeButton"));
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_EQ(*homeLoads, 1);
}

TEST_F(ChallengePlay, FinishingLevelFiftyStoresLevelOneAsTheNext) {
    OpenDaily(50);
    SolveAll();
    EXPECT_EQ(Keys::PlayLevelId.Get(), 1);
}

TEST_F(ChallengePlay, StoredLevelIdsOutsideTheCycleWrapIntoIt) {
    Keys::IsFirstPlayChallenge.Set(1);
    Keys::PlayLevelId.Set(53);
    Open();
    EXPECT_EQ(controller().levelId, 3);
    EXPECT_EQ(Keys::PlayLevelId.Get(), 3);
}

TEST_F(ChallengePlay, PiecesWearTheChallengeWoodWhateverWasPlayedBefore) {
    OpenDaily(1);
    const engine::Sprite* face = engine::Resources::LoadSprite("Sprites/Themes/Space/Block");
    for (const auto& piece : controller().widgets)
        for (const auto& block : piece->blocks) {
            EXPECT_EQ(block->ObjectType, BurloBlock::BlockTypes::Normal);
            EXPECT_EQ(block->bgImage->sprite(), face);
        }
}

TEST_F(ChallengePlay, BackButtonAndBackKeyGoHomeButTheKeyClosesAnOpenDialogFirst) {
    OpenDaily(1);
    ASSERT_TRUE(h.Tap("BackBtn"));
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_EQ(*homeLoads, 1);

    OpenDaily(1);
    DialogUtil::ShowDialog("WinGuideDialog");
    h.StepSeconds(0.6f);
    h.Back();  // the dialog has the key: its way home
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_EQ(*homeLoads, 2);

    OpenDaily(1);
    h.Back();
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_EQ(*homeLoads, 3);
}

TEST_F(ChallengePlay, ABrokenLevelFileIsLoggedAndThePlayerGoesHome) {
    engine::Resources::RegisterText("Levels/level_4",
                                    R"({"allWoodPosition": [[0, 0]], "allWidget": [[1], [0], [0]]})");
    Keys::IsFirstPlayChallenge.Set(1);
    Keys::PlayLevelId.Set(4);
    Open();
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_TRUE(log.Contains("Levels/level_4"));
    EXPECT_EQ(*homeLoads, 1);
}

TEST_F(ChallengePlay, TheDumpShowsTheFigureAndThePieces) {
    OpenDaily(1);
    DropAtSolution(0);
    Settle();
    const nlohmann::json dump = Level::ChallengeDump(*controller().round());
    EXPECT_EQ(dump["levelId"], 1);
    EXPECT_FALSE(dump["pieces"][0]["inTray"]);
    EXPECT_EQ(dump["pieces"][0]["coverWoods"].size(), controller().round()->pieces()[0].coverWoods.size());
    EXPECT_TRUE(dump["pieces"][1]["inTray"]);
}

}  // namespace

// The back key leaves an untouched puzzle at once, but asks first when pieces lie on the board.
TEST_F(ChallengePlay, TheBackKeyAsksBeforeThrowingPlacedPiecesAway) {
    OpenDaily(1);
    DropAtSolution(0);
    Settle();
    h.Back();
    h.StepSeconds(0.6f);
    ASSERT_TRUE(Showing("LeavePuzzleDialog"));
    EXPECT_EQ(*homeLoads, 0);

    ASSERT_TRUE(h.Tap("StayButton"));
    h.StepSeconds(0.6f);
    EXPECT_FALSE(Showing("LeavePuzzleDialog"));
    EXPECT_FALSE(InTray(0));  // the piece stays where it was put

    h.Back();
    h.StepSeconds(0.6f);
    h.Back();  // the back key on the question is a stay
    h.StepSeconds(0.6f);
    EXPECT_FALSE(Showing("LeavePuzzleDialog"));
    EXPECT_EQ(*homeLoads, 0);

    h.Back();
    h.StepSeconds(0.6f);
    ASSERT_TRUE(h.Tap("LeaveButton"));
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds + 0.1f);
    EXPECT_EQ(*homeLoads, 1);
}

TEST_F(ChallengePlay, TheBackKeyLeavesAPuzzleWithNothingPlacedAtOnce) {
    OpenDaily(1);
    h.Back();
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds + 0.1f);
    EXPECT_FALSE(Showing("LeavePuzzleDialog"));
    EXPECT_EQ(*homeLoads, 1);
}

// Each hint's see-through copy carries a light edge round its own blocks: one line on every side of a
// block that no other block of the same piece touches.
TEST_F(ChallengePlay, EachHintedPieceHasItsOwnOutline) {
    Keys::IsFirstPlayChallenge.Set(1);
    UserData::Money(1000);
    OpenDaily(13);
    controller().Hint();
    controller().Hint();
    h.StepSeconds(1.2f);
    int copies = 0;
    engine::GameObject* board = engine::Harness::Find("Canvas/Board");
    ASSERT_NE(board, nullptr);
    for (size_t i = 0; i < board->childCount(); ++i) {
        auto* copy = board->GetChild(i)->GetComponent<Level::Scene::Widget>();
        if (!copy || !copy->isHint) continue;
        ++copies;
        size_t open = 0;
        for (const auto& a : copy->blocks)
            for (const auto& [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                open += std::none_of(copy->blocks.begin(), copy->blocks.end(), [&](const auto& b) {
                    return b->rowNum == a->rowNum + dr && b->columnNum == a->columnNum + dc;
                });
        size_t edges = 0;
        engine::GameObject* moving = copy->moveChildRectTransform.Get();
        for (size_t k = 0; k < moving->childCount(); ++k)
            edges += moving->GetChild(k)->name() == "HintEdge";
        EXPECT_EQ(edges, open) << "hint copy of piece " << copy->id;
        EXPECT_GT(edges, 0u);
    }
    EXPECT_EQ(copies, 2);
}
