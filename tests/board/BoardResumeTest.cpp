// A game in progress survives the app going away: every settled landing is saved, the board of the
// same size opens on the same game, and a beaten best score is stored at once. The scene is loaded
// again without any pause or quit notification in between, as after a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "board/GameDataSave.h"
#include "core/Keys.h"
#include "engine/Files.h"
#include "tests/board/BoardScene.h"

namespace {

struct BoardPicture {
    int32_t score = 0;
    std::vector<std::tuple<int32_t, int32_t, int32_t, bool>> blocks;  // row, column, colour, shadow
    std::vector<std::pair<int32_t, int32_t>> tray;                    // slot, id
    std::vector<WoodType> cells;
    bool operator==(const BoardPicture&) const = default;
};

BoardPicture Picture(const MainGameController& b) {
    BoardPicture p;
    p.score = b.score;
    for (const auto& block : b.allBlock)
        p.blocks.emplace_back(block->rowNum, block->columnNum, block->colorId,
                              block->shadowObject && block->shadowObject->activeSelf());
    std::sort(p.blocks.begin(), p.blocks.end());
    for (const auto& w : b.widgets)
        p.tray.emplace_back(w->posIndex, w->id);
    std::sort(p.tray.begin(), p.tray.end());
    for (const auto& wood : b.allWood)
        p.cells.push_back(wood->type);
    return p;
}

class BoardResume : public BoardScene {
  protected:
    // Two landings through the real drag path: a flat piece and a square.
    void PlayTwoPieces() {
        GiveTray({1, 10, 2});
        DropOnCell(Waiting(1), {board().levelWidth - 2, 1});
        Settle();
        DropOnCell(Waiting(0), {0, 0});
        Settle();
    }
};

}  // namespace

TEST_F(BoardResume, EveryBoardOpensOnTheGameItWasPlaying) {
    for (int theme = 1; theme <= 4; ++theme) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        Load(theme, 7);
        PlayTwoPieces();
        const BoardPicture before = Picture(board());
        ASSERT_GT(before.score, 0);
        ASSERT_EQ(before.tray.size(), 1u);

        Load(theme, 99);  // another seed: a fresh game would draw other pieces
        EXPECT_EQ(Picture(board()), before);
        EXPECT_EQ(engine::Harness::TextOf("CurrentScore"), std::to_string(before.score));

        // The resumed game goes on: its last piece lands and three new ones come.
        MainGameController& b = board();
        DropOnCell(Waiting(0), {3, 3});
        Settle();
        EXPECT_EQ(b.widgets.size(), 3u);
        EXPECT_GT(b.score, before.score);
        GameDataSave::DataClear(b.gameModel);
    }
}

TEST_F(BoardResume, AGameOfTheOtherBoardSizeIsNotResumed) {
    Load(2);
    PlayTwoPieces();
    MainGameController& eight = Load(1);
    EXPECT_EQ(eight.score, 0);
    EXPECT_TRUE(eight.allBlock.empty());
}

// A level always starts fresh, and playing one leaves the Arcade game of the same board where the
// player left it (it used to overwrite it).
TEST_F(BoardResume, ALevelStartsFreshAndLeavesTheArcadeGameInPlace) {
    Load(2);
    PlayTwoPieces();
    const int32_t arcadeScore = board().score;
    ASSERT_GT(arcadeScore, 0);

    MainController::Playmode = MainController::PlayMode::Level;
    MainController::LevelNum = 3;
    MainController::TotalTarget = 4;
    MainGameController& level = Load(2);
    EXPECT_EQ(level.score, 0);
    EXPECT_TRUE(level.allBlock.empty());
    PlayTwoPieces();
    level.SaveOrClearGame();

    MainController::Playmode = MainController::PlayMode::Arcade;
    MainController::TotalTarget = 0;
    MainGameController& arcade = Load(2);
    EXPECT_EQ(arcade.score, arcadeScore);
}

TEST_F(BoardResume, AnUnusableSaveStartsAFreshGameAndIsKept) {
    ASSERT_TRUE(engine::files::WriteAtomic(GameDataSave::FilePath(), "{\"Score\":12,\"AllBlock\":[{"));
    LogCapture log;
    MainGameController& b = Load(2);
    EXPECT_EQ(b.score, 0);
    EXPECT_EQ(b.widgets.size(), 3u);
    EXPECT_TRUE(log.Contains("is unusable"));
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        kept = kept || entry.path().filename().string().rfind("GameDataSaved.json.bad-", 0) == 0;
    EXPECT_TRUE(kept);
}

TEST_F(BoardResume, ABeatenBestIsStoredAtTheLandingThatBeatsIt) {
    Core::Keys::HigherScore.Set(3);
    MainGameController& b = Load(2);
    GiveTray({1, 1, 1});
    DropOnCell(Waiting(0), {0, 0});  // one block: 1 point, not yet a best
    Settle();
    EXPECT_EQ(Core::Keys::HigherScore.Get(), 3);
    DropOnCell(Waiting(0), {5, 5});
    Settle();
    DropOnCell(Waiting(0), {9, 9});
    Settle();
    EXPECT_EQ(Core::Keys::HigherScore.Get(), 3);  // equalled is not beaten
    GiveTray({1, 1, 1});
    DropOnCell(Waiting(0), {9, 0});
    Settle();
    ASSERT_EQ(b.score, 4);
    EXPECT_EQ(Core::Keys::HigherScore.Get(), b.score);  // stored with no game end, pause or quit
    EXPECT_EQ(engine::Harness::TextOf("HigherScore"), std::to_string(b.score));

    const int32_t reached = b.score;
    MainGameController& again = Load(2);
    EXPECT_EQ(again.score, reached);
    EXPECT_EQ(engine::Harness::TextOf("HigherScore"), std::to_string(reached));
}

TEST_F(BoardResume, TheEndOfAGameRemovesItsSave) {
    MainGameController& b = Load(2);
    PlayTwoPieces();
    GameDataSave::FinishWrites();  // the landings' saves are written off the frame
    ASSERT_TRUE(std::filesystem::exists(GameDataSave::FilePath()));
    b.ShowGameEnd();
    EXPECT_FALSE(std::filesystem::exists(GameDataSave::FilePath()));
    MainGameController& next = Load(2);
    EXPECT_EQ(next.score, 0);
}
