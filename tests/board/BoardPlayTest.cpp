// Playing the Arcade board through its scene: drops, the landing and preview searches, clears,
// coins, the sliding-piece mend, the clearing preview, game end with its dialogs, refresh and the
// save file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/AllTextManager.h"
#include "board/GameDataSave.h"
#include "board/MainGameUIController.h"
#include "board/WidgetShadow.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "economy/LoseDialog.h"
#include "engine/Files.h"
#include "platform/AndroidAPI.h"
#include "platform/Reg.h"
#include "screens/Dialog.h"
#include "tests/board/BoardScene.h"
#include "tests/support/RecordingPlatform.h"
#include "testsupport/BoardInvariants.h"

namespace {

using engine::Vec2;

class BoardPlay : public BoardScene {
  protected:
    BoardPlay() { Core::Reg::SetPlatformAPI(&platform); }
    ~BoardPlay() override { Core::Reg::SetPlatformAPI(nullptr); }

    bool OnBoard(const BurloWidget& piece) {
        return std::find(board().widgets.begin(), board().widgets.end(),
                         engine::Ref<BurloWidget>(const_cast<BurloWidget*>(&piece))) == board().widgets.end();
    }
    RecordingPlatform platform;
};

TEST_F(BoardPlay, ADropNearAFreeCellLandsThereAndScoresItsBlocks) {
    MainGameController& b = Load(2);
    GiveTray({19, 1, 1});
    DropOnCell(Waiting(0), {1, 1});
    Settle();
    EXPECT_EQ(b.score, 9);
    EXPECT_EQ(b.allBlock.size(), 9u);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(b.grid.TypeAt({r, c}), WoodType::Full);
    EXPECT_EQ(b.allWood[b.grid.Index({2, 2})]->type, WoodType::Full);
    // Every landed block lies exactly on its cell.
    for (auto& block : b.allBlock)
        EXPECT_EQ(block->rectTransform().localPosition(),
                  b.grid.CellCentre({block->rowNum, block->columnNum}));
    EXPECT_FALSE(CheckBoardInvariants(b.grid, b.BlockCells()).has_value());
}

TEST_F(BoardPlay, ADropSnappedToACellThePieceDoesNotFitIsRefusedAndGoesBack) {
    MainGameController& b = Load(2);
    GiveTray({19, 1, 1});
    BurloWidget& big = Waiting(0);
    DropOnCell(big, {0, 0});  // hangs over the corner
    Settle();
    EXPECT_EQ(b.widgets.size(), 3u);
    EXPECT_EQ(b.allBlock.size(), 0u);
    EXPECT_EQ(big.gameObject()->parent(), b.Obj1.Get());
    EXPECT_EQ(big.rectTransform().localPosition(), big.oldPosition);
}

// A single-cell piece 45 units right of free cell (2, 2): the preview (first within 47) shows on
// (2, 2), the landing (nothing within 32; last fitting within 62) takes (2, 3).
TEST_F(BoardPlay, PreviewAndLandingUseTheirOwnRadii) {
    MainGameController& b = Load(2);
    GiveTray({1, 1, 1});
    BurloWidget& piece = Waiting(0);
    const Vec2 offset = PickUp(piece);
    h.MoveTo(b.CellPosition({2, 2}) + Vec2{45, 0} - offset);
    ASSERT_TRUE(piece.mainShadow);
    EXPECT_EQ(b.lastWood.Get(), b.allWood[b.grid.Index({2, 2})].Get());
    EXPECT_EQ(piece.mainShadow->rectTransform().localPosition(), b.grid.CellCentre({2, 2}));
    h.Release();
    Settle();
    ASSERT_EQ(b.allBlock.size(), 1u);
    EXPECT_EQ(b.BlockCells()[0], (CellCoord{2, 3}));
}

TEST_F(BoardPlay, ThePickedUpPieceFloatsAboveTheFinger) {
    Load(2);
    GiveTray({1, 1, 1});
    BurloWidget& piece = Waiting(0);
    const Vec2 offset = PickUp(piece);
    // Half the moving part (254 / 2) plus two cells of 94.
    EXPECT_NEAR(offset.x, 0, 0.5f);
    EXPECT_NEAR(offset.y, 127 + 188, 0.5f);
    h.Release();
}

// Two pieces sent to the same cell one after the other: one lands there, the other is refused and
// waits in the tray again; the board never holds two blocks on one cell.
TEST_F(BoardPlay, TwoPiecesDroppedOnOneCellLeaveOneBlockThereAndTheOtherInTheTray) {
    MainGameController& b = Load(2);
    GiveTray({1, 1, 1});
    const engine::Ref<BurloWidget> first(&Waiting(0));
    const engine::Ref<BurloWidget> second(&Waiting(1));
    const Vec2 offset = PickUp(*second);
    h.MoveTo(b.CellPosition({5, 5}) - offset, 0);
    DropOnCell(*first, {5, 5});
    h.Release(0);
    Settle();
    EXPECT_FALSE(CheckBoardInvariants(b.grid, b.BlockCells()).has_value());
    EXPECT_EQ(b.grid.TypeAt({5, 5}), WoodType::Full);
    ASSERT_EQ(b.allBlock.size(), 1u);
    EXPECT_EQ(b.BlockCells()[0], (CellCoord{5, 5}));
    // The piece that landed is gone into its block; the other is back among the waiting ones.
    EXPECT_NE(bool(first), bool(second));
    const engine::Ref<BurloWidget> refused = first ? first : second;
    EXPECT_FALSE(OnBoard(*refused));
    EXPECT_EQ(b.widgets.size(), 2u);
}

struct ClearCase {
    const char* name;
    int lines;
    bool arcade;
    int points;  // the placed blocks plus the line points
    int coins;
};

class BoardClears : public BoardPlay, public ::testing::WithParamInterface<ClearCase> {};

// A drop on (4, 4) completes row 4, then also column 4, then (a two-cell piece over (4, 4) and
// (4, 5)) column 5 as well: the score table and the coins by mode.
TEST_P(BoardClears, LinesPayByTheTableAndCoinsOnlyInArcade) {
    const ClearCase c = GetParam();
    MainController::Playmode = c.arcade ? MainController::PlayMode::Arcade : MainController::PlayMode::Level;
    MainGameController& b = Load(2);
    std::vector<CellCoord> cells;
    const auto add = [&](std::vector<CellCoord> more) {
        cells.insert(cells.end(), more.begin(), more.end());
    };
    const int lastFreeColumn = c.lines >= 3 ? 5 : 4;
    add(Row(4, 0, 3));
    add(Row(4, lastFreeColumn + 1, 9));
    if (c.lines >= 2) {
        add(Column(4, 0, 3));
        add(Column(4, 5, 9));
    }
    if (c.lines >= 3) {
        add(Column(5, 0, 3));
        add(Column(5, 5, 9));
    }
    Fill(cells);
    UserData::Money(100);
    GiveTray({c.lines >= 3 ? 4 : 1, 1, 1});
    DropOnCell(Waiting(0), {4, lastFreeColumn});
    Settle();
    EXPECT_EQ(b.elinimateCount, c.lines);
    EXPECT_EQ(b.score, c.points);
    EXPECT_EQ(UserData::Money(), 100 + c.coins);
    EXPECT_TRUE(b.allBlock.empty());
    EXPECT_FALSE(CheckBoardInvariants(b.grid, b.BlockCells()).has_value());
}

INSTANTIATE_TEST_SUITE_P(Table, BoardClears,
                         ::testing::Values(ClearCase{"OneLine", 1, true, 11, 5},
                                           ClearCase{"Crossing", 2, true, 31, 10},
                                           ClearCase{"ThreeLines", 3, true, 62, 15},
                                           ClearCase{"LevelsPayNoCoins", 2, false, 31, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardPlay, ClearedBlocksLeaveTheBoardAtOnceAndFallBackIntoThePool) {
    MainGameController& b = Load(2);
    Fill(Row(7, 1, 9));
    GiveTray({1, 1, 1});
    DropOnCell(Waiting(0), {7, 0});
    h.StepSeconds(0.2f);
    EXPECT_TRUE(b.allBlock.empty());
    engine::GameObject* pool = engine::Harness::Find("DrapBlockPool");
    ASSERT_NE(pool, nullptr);
    h.StepSeconds(0.15f);
    EXPECT_EQ(pool->childCount(), 10u);  // all ten falling, under the pool holder
    h.StepSeconds(2.0f);
    EXPECT_EQ(ObjectPool::Instance().pool["block"].size(), 10u);  // back in the pool after the fall
}

// The preview of a drop that completes a row and a column lifts the crossing's neighbours; a block
// in both lines is listed twice and put back once.
TEST_F(BoardPlay, TheClearingPreviewLiftsTheLinesADropWouldClear) {
    MainGameController& b = Load(2);
    Fill(Row(3, 0, 8));
    Fill(Column(9, 0, 2));
    Fill(Column(9, 4, 9));
    GiveTray({1, 1, 1});
    BurloWidget& piece = Waiting(0);
    const Vec2 offset = PickUp(piece);
    h.MoveTo(b.CellPosition({3, 9}) - offset);
    ASSERT_TRUE(b.eliminateParent);
    EXPECT_EQ(b.eliminateBlocks.size(), 9u + 9u);
    EXPECT_FLOAT_EQ(b.eliminateParent->rectTransform().localScale().x, 1.02f);
    h.MoveTo(b.CellPosition({8, 0}) - offset);
    EXPECT_FALSE(b.eliminateParent);
    EXPECT_TRUE(b.eliminateBlocks.empty());
    for (auto& block : b.allBlock)
        EXPECT_EQ(block->gameObject()->parent(), b.woodParentRect.Get());
    h.Release();
}

// A board where nothing but a single cell fits, and a tray of big pieces: the game ends.
class BoardGameEnd : public BoardPlay {
  protected:
    void FillAllBut(std::vector<CellCoord> free) {
        std::vector<CellCoord> cells;
        for (int r = 0; r < board().levelWidth; ++r)
            for (int c = 0; c < board().levelWidth; ++c)
                if (std::find(free.begin(), free.end(), CellCoord{r, c}) == free.end())
                    cells.push_back({r, c});
        // Leave no full line standing: every line keeps one of the free cells.
        Fill(cells);
    }
};

TEST_F(BoardGameEnd, NoFittingPieceEndsTheGameAfterTheDelayWithTheLoseDialog) {
    MainGameController& b = Load(2);
    std::vector<CellCoord> free;
    for (int i = 0; i < 10; ++i)
        free.push_back({i, (i * 3) % 10});
    FillAllBut(free);
    Core::Keys::HigherScore.Set(5);
    GiveTray({1, 19, 19});
    DropOnCell(Waiting(0), free[0]);
    h.StepSeconds(0.15f);
    EXPECT_EQ(b.curState, GameState::Fail);  // 19s fit nowhere
    EXPECT_EQ(b.backLifeNum, 1 - 1);         // the offer opens after the delay
    b.score = 120;
    b.breakHigherScore = true;
    h.StepSeconds(3.0f);
    EXPECT_EQ(b.backLifeNum, 1);
    EXPECT_TRUE(platform.events.empty());  // the offer waits for the player
    h.Tap("BackButton");
    h.StepSeconds(0.5f);
    ASSERT_TRUE(LoseDialog::Instance());
    ASSERT_EQ(platform.events.size(), 1u);
    EXPECT_EQ(platform.events[0], "game_over 120 " + UserData::GetBasicInfo());
    EXPECT_EQ(Core::Keys::HigherScore.Get(), 120);

    // The retry starts a new game on the same board.
    h.Tap(*LoseDialog::Instance()->retryButton->gameObject());
    h.StepSeconds(1.0f);
    EXPECT_EQ(b.curState, GameState::None);
    EXPECT_EQ(b.backLifeNum, 0);
    EXPECT_EQ(b.score, 0);
    EXPECT_EQ(b.higherScore, 120);
    EXPECT_TRUE(b.allBlock.empty());
    EXPECT_EQ(b.widgets.size(), 3u);
    EXPECT_FALSE(CheckBoardInvariants(b.grid, b.BlockCells()).has_value());
}

// Free cells on the diagonal only: a two-cell bar fits neither lying nor standing, so a bought turn
// does not keep this game going.
TEST_F(BoardGameEnd, ABoughtTurnWithNoTurnThatFitsDoesNotHoldTheEndOff) {
    MainGameController& b = Load(2);
    FillAllBut({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}});
    AllTextManager::IsRotate = true;
    GiveTray({19, 19, 2});
    EXPECT_TRUE(b.CheckGameEnd());
}

TEST_F(BoardGameEnd, AThousandPointGameUnlocksTheChallengeOnce) {
    MainGameController& b = Load(2);
    Core::Keys::LockChallenge.Set(1);
    b.score = 1000;
    b.ShowGameEnd();
    h.StepSeconds(0.5f);
    EXPECT_EQ(Core::Keys::LockChallenge.Get(), 0);
    EXPECT_NE(engine::Harness::Find("ChallengeUnlockDialog(Clone)"), nullptr);
    EXPECT_FALSE(LoseDialog::Instance());
}

TEST_F(BoardPlay, TheNotEnoughCoinsNoticeLeadsToTheShop) {
    Load(2);
    UserData::Money(59);
    h.Tap("RefreshBtn");
    h.StepSeconds(0.5f);
    ASSERT_TRUE(h.Tap("ShopBtn"));
    h.StepSeconds(1);
    EXPECT_EQ(engine::Harness::Find("CoinsNotEnoughPanel"), nullptr);
    EXPECT_TRUE(Dialog::CheckDialogShowing("ShopDialog"));
}

TEST_F(BoardPlay, RefreshNeedsSixtyCoins) {
    MainGameController& b = Load(2);
    UserData::Money(59);
    std::vector<engine::Ref<BurloWidget>> before = b.widgets;
    h.Tap("RefreshBtn");
    h.StepSeconds(0.5f);
    EXPECT_EQ(UserData::Money(), 59);
    EXPECT_EQ(b.widgets, before);
    EXPECT_NE(engine::Harness::Find("CoinsNotEnoughPanel"), nullptr);
    h.Tap("CloseBtn");
    EXPECT_EQ(engine::Harness::Find("CoinsNotEnoughPanel"), nullptr);

    UserData::Money(60);
    Core::Keys::MainGameRefreshDontTip.Set(1);  // the refresh itself, without its tip panel
    h.Tap("RefreshBtn");
    h.StepSeconds(0.8f);
    EXPECT_EQ(UserData::Money(), 0);
    EXPECT_EQ(b.widgets.size(), 3u);
    for (auto& w : before)
        EXPECT_FALSE(w);  // the old pieces shrank away
    EXPECT_EQ(engine::Harness::TextOf("CoinText"), "0");
}

// The refresh asks with the tip panel first, every time, until the player says not to ask again;
// only OK pays. The back key closes the panel as its close button does, without pausing the game.
TEST_F(BoardPlay, TheRefreshAsksFirstUntilThePlayerSaysNotAgain) {
    struct Case {
        const char* answer;  // a button of the panel, or "back" for the back key
        bool paid;
        bool asksNextTime;
    };
    for (const Case& c : {Case{"OkButton", true, true}, Case{"CloseButton", false, true},
                          Case{"back", false, true}, Case{"DontDisplayButton", false, false}}) {
        SCOPED_TRACE(c.answer);
        MainGameController& b = Load(2);
        Core::Keys::MainGameRefreshDontTip.Set(0);
        UserData::Money(200);
        const std::vector<engine::Ref<BurloWidget>> before = b.widgets;
        ASSERT_TRUE(h.Tap("RefreshBtn"));
        h.StepSeconds(0.3f);
        EXPECT_EQ(UserData::Money(), 200) << "nothing is spent before the answer";
        EXPECT_EQ(b.widgets, before);
        ASSERT_NE(engine::Harness::Find("TipPanel"), nullptr);
        if (std::string_view(c.answer) == "back")
            h.Back();
        else
            ASSERT_TRUE(h.Tap(std::string("TipPanel/Frame/") + c.answer));
        h.StepSeconds(0.8f);
        EXPECT_EQ(engine::Harness::Find("TipPanel"), nullptr);
        EXPECT_FALSE(Dialog::HasDialogShowing()) << "the back key went to the panel, not to the pause";
        EXPECT_EQ(UserData::Money(), c.paid ? 140 : 200);
        EXPECT_EQ(b.widgets != before, c.paid);

        // The next press: asked again, or straight to new pieces for 60 coins.
        const int32_t balance = UserData::Money();
        const std::vector<engine::Ref<BurloWidget>> shown = b.widgets;
        ASSERT_TRUE(h.Tap("RefreshBtn"));
        h.StepSeconds(0.8f);
        EXPECT_EQ(engine::Harness::Find("TipPanel") != nullptr, c.asksNextTime);
        EXPECT_EQ(UserData::Money(), c.asksNextTime ? balance : balance - 60);
        EXPECT_EQ(b.widgets != shown, !c.asksNextTime);
    }
}

TEST_F(BoardPlay, PausingWritesTheGameAndAFinishedGameRemovesTheFile) {
    MainGameController& b = Load(2);
    Fill(Row(2, 0, 5));
    GiveTray({1, 1, 1});
    DropOnCell(Waiting(1), {6, 6});
    Settle();
    b.score = 85;
    h.world().NotifyPause(true);
    const auto text = engine::files::ReadAll(GameDataSave::FilePath());
    ASSERT_TRUE(text.has_value());
    const auto json = nlohmann::json::parse(*text);
    EXPECT_EQ(json["Score"], 85);
    EXPECT_EQ(json["AllBlock"].size(), 7u);
    ASSERT_EQ(json["widgets"].size(), 2u);
    EXPECT_EQ(json["widgets"][0]["Index"], 0);
    EXPECT_EQ(json["widgets"][1]["Index"], 2);

    b.curState = GameState::Fail;
    h.world().NotifyFocus(false);
    EXPECT_FALSE(std::filesystem::exists(GameDataSave::FilePath()));
}

TEST_F(BoardPlay, TheEightByEightScenesUseTheLargerCells) {
    MainGameController& b = Load(3);
    EXPECT_EQ(b.gameModel, GameModel::Eight);
    EXPECT_EQ(b.levelWidth, 8);
    EXPECT_EQ(b.allWood.size(), 64u);
    EXPECT_EQ(b.allWood[0]->rectTransform().localPosition(), (Vec2{-413, 413}));
    GiveTray({10, 1, 1});
    const BurloWidget& piece = Waiting(0);
    ASSERT_EQ(piece.blocks.size(), 4u);
    // Bottom row first; block offsets -1 and 0, board places -59 and 59, tray places -28 and 28.
    EXPECT_EQ(piece.blocks[0]->endPosition, (Vec2{-59, -59}));
    EXPECT_EQ(piece.blocks[1]->endPosition, (Vec2{59, -59}));
    EXPECT_EQ(piece.blocks[0]->startPosition, (Vec2{-28, -28}));
    EXPECT_FLOAT_EQ(piece.blocks[0]->endScale, 1.25f);
}

TEST_F(BoardPlay, PieceNineteenIsBuiltForTheTrayAndTheBoard) {
    Load(2);
    GiveTray({19, 1, 1});
    const BurloWidget& piece = Waiting(0);
    ASSERT_EQ(piece.blocks.size(), 9u);
    // Bottom row first, left to right: relative row 1 first.
    EXPECT_EQ(piece.blocks[0]->rowNum, 1);
    EXPECT_EQ(piece.blocks[0]->columnNum, -1);
    EXPECT_EQ(piece.blocks[0]->endPosition, (Vec2{-94, -94}));
    EXPECT_EQ(piece.blocks[0]->startPosition, (Vec2{-56, -56}));
    EXPECT_EQ(piece.blocks[8]->endPosition, (Vec2{94, 94}));
    // The tray look: nine cell looks; the bottom-left has a left side shadow as its first child.
    engine::GameObject* looks = piece.staticChildRectTransform.Get();
    ASSERT_EQ(looks->childCount(), 9u);
    EXPECT_EQ(looks->GetChild(0)->GetChild(0)->name(), "LeftShadow");
    EXPECT_EQ(looks->GetChild(2)->GetChild(0)->name(), "RightShadow");
    EXPECT_EQ(looks->GetChild(1)->childCount(), 4u);
    EXPECT_EQ(looks->GetChild(1)->name(), "LeftWidget");  // the left slot's look
}

}  // namespace
