// The frame statistics a --log run prints at exit: the nearest-rank percentiles, the count of frames
// over the 60 Hz budget, and the exact line formats a maintainer greps for.
#include "engine/FrameStats.h"

#include <gtest/gtest.h>

#include <vector>

using engine::FrameStats;

TEST(FrameStatsTest, PercentilesTakeTheNearestRank) {
    struct Case {
        std::vector<double> values;
        double q;
        double expected;
    };
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i)
        hundred.push_back(i);
    const Case cases[] = {
        {{}, 0.5, 0},               // nothing measured
        {{7}, 0.99, 7},             // one frame is every percentile
        {{3, 1, 2}, 0.5, 2},        // unsorted input
        {{1, 2, 3, 4}, 0.5, 2},     // even count: the lower middle
        {hundred, 0.99, 99},        // one frame in a hundred above it
        {hundred, 1.0, 100},        // the worst
        {hundred, 0.0, 1},          // the best
        {{5, 1, 9, 9, 2}, 1.0, 9},  // ties
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FrameStats::Percentile(c.values, c.q), c.expected) << "q " << c.q;
}

TEST(FrameStatsTest, SummaryCountsFramesOverTheBudgetWithTheDrawIncluded) {
    FrameStats stats;
    stats.Add(0.002, 0.001);  // 3 ms
    stats.Add(0.010, 0.004);  // 14 ms
    stats.Add(0.010, 0.008);  // 18 ms: over only with its draw
    stats.Add(0.020, 0.000);  // 20 ms
    EXPECT_EQ(stats.Summary(),
              "frame times: 4 frames, median 14.00 ms, p99 20.00 ms, max 20.00 ms, 2 over 16.7 ms");
    EXPECT_EQ(stats.Split(),
              "update: median 10.00 ms, p99 20.00 ms, max 20.00 ms; draw: median 1.00 ms, p99 8.00 ms, max "
              "8.00 ms");
}

TEST(FrameStatsTest, SlowestFramesNameTheirSceneSlowestFirst) {
    FrameStats stats;
    stats.Add(0.001, 0.001, "Main");               // #1: 2 ms
    stats.Add(0.030, 0.002, "Main -> PlayScene");  // #2: 32 ms, the change's build in its update
    stats.Add(0.001, 0.020, "PlayScene");          // #3: 21 ms, drawn
    stats.Add(0.004, 0.001, "PlayScene");          // #4: 5 ms
    stats.Add(0.002, 0.003, "PlayScene");          // #5: 5 ms, ties with #4: listed after it
    EXPECT_EQ(
        stats.Slowest(4),
        "slowest frames: #2 Main -> PlayScene 32.00 ms (update 30.00 ms, draw 2.00 ms), #3 PlayScene "
        "21.00 ms (update 1.00 ms, draw 20.00 ms), #4 PlayScene 5.00 ms (update 4.00 ms, draw 1.00 ms), "
        "#5 PlayScene 5.00 ms (update 2.00 ms, draw 3.00 ms)");
}

TEST(FrameStatsTest, SlowestListsWhatThereIsAndLeavesOutAnUnnamedScene) {
    FrameStats none;
    EXPECT_EQ(none.Slowest(3), "slowest frames:");
    FrameStats headless;
    headless.Add(0.003, 0);
    headless.Add(0.001, 0);
    EXPECT_EQ(headless.Slowest(10),
              "slowest frames: #1 3.00 ms (update 3.00 ms, draw 0.00 ms), #2 1.00 ms "
              "(update 1.00 ms, draw 0.00 ms)");
}
