// Quitting mid-game keeps the game: the quit notification writes the board as it stands, so the next
// start resumes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "board/GameDataSave.h"
#include "engine/World.h"
#include "tests/board/BoardScene.h"

namespace {

class BoardQuit : public BoardScene {};

TEST_F(BoardQuit, QuittingMidGameSavesTheBoardAsItStands) {
    MainGameController& b = Load(2);
    GiveTray({1, 10, 2});
    DropOnCell(Waiting(1), {3, 3});
    Settle();
    ASSERT_EQ(b.allBlock.size(), 4u);
    // The landing saved already (off the frame); without that file, only the quit can write the next
    // one.
    GameDataSave::FinishWrites();
    std::filesystem::remove(GameDataSave::FilePath());
    ASSERT_FALSE(GameDataSave::ReadArcadeGame(b.gameModel).has_value());

    engine::World::Current().NotifyQuit();

    const std::optional<LevelData> saved = GameDataSave::ReadArcadeGame(b.gameModel);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Score, b.score);
    EXPECT_EQ(saved->AllBlock.size(), 4u);
    EXPECT_EQ(saved->widgets.size(), 2u);  // the two pieces still waiting
}

}  // namespace
