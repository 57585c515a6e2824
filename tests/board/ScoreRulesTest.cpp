/*
 * Checks the arithmetic behind a placement's score and the decisions taken on the best score.
 * Cleared lines turn into points and coins, the best score follows the current one once it is
 * beaten, and the save step decides what to store and whether to unlock. The line rewards and the
 * save decision are driven by value tables in which each row runs as its own test, while the other
 * tests call the rules directly.
 */
#include "board/ScoreRules.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    int32_t lines, points, arcadeCoins;
};

class LineRewards : public testing::TestWithParam<LineCase> {};

TEST_P(LineRewards, FollowTheTable) {
    const LineCase& c = GetParam();
    EXPECT_EQ(LinePoints(c.lines), c.points);
    EXPECT_EQ(LineCoins(c.lines, true), c.arcadeCoins);
    EXPECT_EQ(LineCoins(c.lines, false), 0);  // Levels pays no coins for lines
}

// Points grow by ten more for each extra line, so n lines give 10 * n * (n + 1) / 2: three give 60
// and six give 210. Arcade coins are a flat 5 per line.
INSTANTIATE_TEST_SUITE_P(ZeroToSixLines, LineRewards,
                         testing::Values(LineCase{0, 0, 0}, LineCase{1, 10, 5}, LineCase{2, 30, 10},
                                         LineCase{3, 60, 15}, LineCase{4, 100, 20}, LineCase{5, 150, 25},
                                         LineCase{6, 210, 30}));

TEST(PlacementScore, AddsTheBlocksToTheLinePoints) {
    // 5 blocks plus the 60 points for three lines.
    EXPECT_EQ(PlacementScore(5, 3), 65);
    EXPECT_EQ(PlacementScore(9, 0), 9);
    EXPECT_EQ(PlacementScore(1, 2), 31);
}

TEST(BestScore, BeatingByOnePointMakesTheShownBestFollowTheScore) {
    BestScoreState best{500, false};
    best.Update(500);  // equal is not beaten
    EXPECT_FALSE(best.breakHigherScore);
    EXPECT_EQ(best.Shown(500), 500);
    best.Update(501);
    EXPECT_TRUE(best.breakHigherScore);
    EXPECT_EQ(best.Shown(501), 501);
    best.Update(400);  // the flag belongs to the game and never drops back
    EXPECT_TRUE(best.breakHigherScore);
    // No Update(620) came first: once the flag is set, Shown returns the score it is given instead
    // of the stored 500.
    EXPECT_EQ(best.Shown(620), 620);
}

struct SaveCase {
    const char* name;
    bool beaten;
    int32_t score, lockChallenge;
    std::optional<int32_t> stored;
    bool unlock;
};

class SaveHigherScoreRule : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveHigherScoreRule, StoresOnlyABeatenScoreAndUnlocksOnce) {
    const SaveCase& c = GetParam();
    // The stored best is 100 in every row. The 1200 row beats that number but has its flag off and
    // still stores nothing, so the flag decides, not a comparison. Unlocking ignores the flag: it
    // needs lockChallenge at 1 and a score of at least 1000.
    const HigherScoreSave save = SaveHigherScore({100, c.beaten}, c.score, c.lockChallenge);
    EXPECT_EQ(save.higherScore, c.stored);
    EXPECT_EQ(save.unlockChallenge, c.unlock);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveHigherScoreRule,
                         testing::Values(SaveCase{"JustBelowTheUnlock", true, 999, 1, 999, false},
                                         SaveCase{"ExactlyTheUnlock", true, 1000, 1, 1000, true},
                                         SaveCase{"AlreadyUnlocked", true, 5000, 0, 5000, false},
                                         SaveCase{"NotBeatenStoresNothingButStillUnlocks", false, 1200, 1,
                                                  std::nullopt, true},
                                         SaveCase{"NotBeatenLowScore", false, 80, 1, std::nullopt, false}),
                         [](const testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

}  // namespace
