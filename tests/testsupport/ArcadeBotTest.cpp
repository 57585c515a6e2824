#include <gtest/gtest.h>

#include "screens/SceneNames.h"
#include "tests/board/BoardScene.h"
#include "testsupport/ArcadeBot.h"

namespace {

class ArcadeBotTest : public BoardScene, public ::testing::WithParamInterface<int> {};

// A few whole games on every theme: every landing keeps the board sound, every game ends and the
// retry starts the next.
TEST_P(ArcadeBotTest, PlaysWholeGamesWithoutBreakingTheBoard) {
    const AutoplayReport report = RunAutoplay(h, 3, 7, SceneNames::kThemes[GetParam() - 1]);
    ASSERT_FALSE(report.error.has_value()) << *report.error;
    ASSERT_EQ(report.games.size(), 3u);
    for (const AutoplayGame& game : report.games) {
        EXPECT_GT(game.placements, 3);
        EXPECT_GE(game.score, game.placements);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, ArcadeBotTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
