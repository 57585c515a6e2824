/*
 * Checks how a stored level number of whatever size maps onto levels 1 to 50 and which level comes
 * next, with one table of numbers driving both checks.
 */
#include <gtest/gtest.h>

#include "challenge/LevelSequence.h"

using Level::LevelSequence;

struct SequenceCase {
    int32_t stored, daily, following;
};

class DailySequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(DailySequence, WrapsStoredValuesIntoTheFiftyLevels) {
    EXPECT_EQ(LevelSequence::DailyLevelId(GetParam().stored), GetParam().daily);
    EXPECT_EQ(LevelSequence::FollowingLevelId(GetParam().stored), GetParam().following);
}

// Level 50 is followed by 1, zero and negatives count as level 1, and INT32_MAX gives 2147483646 %
// 50 + 1 = 47.
INSTANTIATE_TEST_SUITE_P(LevelSequence, DailySequence,
                         testing::Values(SequenceCase{1, 1, 2}, SequenceCase{49, 49, 50},
                                         SequenceCase{50, 50, 1}, SequenceCase{51, 1, 2},
                                         SequenceCase{100, 50, 1}, SequenceCase{0, 1, 2},
                                         SequenceCase{-7, 1, 2}, SequenceCase{INT32_MIN, 1, 2},
                                         SequenceCase{INT32_MAX, 47, 48}));
