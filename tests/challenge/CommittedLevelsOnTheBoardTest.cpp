// Every committed level played on the game's own board rules: each piece dropped at its file place,
// with a preview and drop point exactly on its solution cell, is accepted and the last drop fills the
// figure; and the hint finds every piece's solution cell. So the solver's answer is one the player
// can actually reach.
#include <gtest/gtest.h>

#include <vector>

#include "challenge/ChallengeBoard.h"
#include "challenge/HintChoice.h"
#include "challenge/LevelFile.h"
#include "challenge/LevelSequence.h"

using namespace Level;

TEST(CommittedLevelsOnTheBoard, EveryFilePlacementIsADropTheBoardAccepts) {
    for (int32_t levelId = kGuideLevelId; levelId <= kDailyLevelCount; ++levelId) {
        const LevelRead read = LevelFile::Load(BP_SOURCE_ASSETS, levelId);
        ASSERT_TRUE(read.level) << read.error;
        const ::Level::Level& level = *read.level;
        ChallengeBoard board(level);
        const engine::Vec2 container{0, 300};

        std::vector<HintCandidate> tray;
        for (size_t i = 0; i < level.allWidget[0].size(); ++i)
            tray.push_back({level.allWidget[0][i], {level.allWidget[1][i], level.allWidget[2][i]}, false});

        std::vector<size_t> covered;
        for (HintCandidate& piece : tray) {
            const HintChoice hint = ChooseHint(board, tray);
            ASSERT_TRUE(hint.wood) << "level " << levelId << ": " << hint.problem;
            ASSERT_EQ(&tray[*hint.piece], &piece);
            piece.hinted = true;

            const engine::Vec2 dropPoint = board.allWood()[*hint.wood].position + container;
            EXPECT_EQ(board.FindShadowWood(dropPoint, container), hint.wood);
            const auto target = board.GetHintWood(piece.id, dropPoint, container);
            ASSERT_EQ(target, hint.wood) << "level " << levelId << " piece id " << piece.id;
            ASSERT_TRUE(board.CanCombined(piece.id, *target, covered))
                << "level " << levelId << " piece id " << piece.id;
            EXPECT_FALSE(board.IsFilled()) << "level " << levelId << " filled before its last piece";
            board.Cover(covered);
        }
        EXPECT_TRUE(board.IsFilled()) << "level " << levelId;
    }
}
