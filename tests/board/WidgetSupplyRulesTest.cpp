/*
 * Checks how the next piece is chosen: a rate looked up by score and piece id, and a random draw
 * that accepts or refuses candidates by that rate. The draws read the engine's shared random
 * generator, so the tests seed it before drawing and their results repeat from run to run. Rates
 * and log lines are compared exactly, while the weighting is checked as a ratio over a very large
 * deal.
 */
#include "board/WidgetSupplyRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "tests/support/LogCapture.h"

namespace {

struct RateCase {
    int32_t score, id, rate;
};

class AppearRate : public testing::TestWithParam<RateCase> {};

TEST_P(AppearRate, ShiftsWithTheScore) {
    EXPECT_EQ(GetWidgetAppearRate(GetParam().score, GetParam().id), GetParam().rate);
}

// Rates move in steps of 5 for every 500 points. Below 3000 they rise: id 19 starts at 70 and has
// 80 at 1200, two steps up. From 3000 small pieces fall instead: id 1 has 100 - 4 * 5 = 80 at 5000
// and 75 at 5500, and it is still 75 at 90000.
INSTANTIATE_TEST_SUITE_P(
    Examples, AppearRate,
    testing::Values(RateCase{0, 19, 70}, RateCase{1200, 19, 80}, RateCase{3200, 19, 100},
                    RateCase{4600, 19, 100}, RateCase{4600, 1, 85}, RateCase{5500, 1, 75},
                    RateCase{90000, 1, 75},
                    // small pieces already sit at 100 below 3000 and cannot go higher
                    RateCase{0, 1, 100}, RateCase{2999, 1, 100},
                    // the start table rises to +25 at 2500..2999, the end table starts at 100
                    RateCase{2999, 19, 95}, RateCase{3000, 3, 100}, RateCase{3500, 3, 95},
                    RateCase{4999, 3, 85}, RateCase{5000, 3, 80}, RateCase{5000, 1, 80},
                    RateCase{5499, 1, 80}, RateCase{499, 21, 70}, RateCase{500, 21, 75},
                    RateCase{6000, 28, 100}));

TEST(AppearRate, AnIdOutsideTheTablesGetsTheLowestBaseRate) {
    const LogCapture log;
    EXPECT_EQ(GetWidgetAppearRate(0, 20), 0);
    // The score steps still apply to an unknown id: base 0 plus two steps of 5 at 1000 gives 10.
    EXPECT_EQ(GetWidgetAppearRate(1000, 36), 10);
    EXPECT_EQ(GetWidgetAppearRate(6000, 22), 75);
    EXPECT_EQ(log.Count("warn"), 3u);
}

std::vector<int32_t> Deal(uint64_t seed, int32_t score, GameModel model, int count) {
    const LogCapture quiet;
    // Seeding here makes each deal start the sequence afresh. Without it a second deal would carry
    // on where the first stopped and the equality checks would fail.
    engine::Random::Seed(seed);
    std::vector<int32_t> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(GetWidgetId(score, model));
    return ids;
}

TEST(WidgetDraw, ASeededGameDealsTheSamePieces) {
    EXPECT_EQ(Deal(7, 0, GameModel::Eight, 300), Deal(7, 0, GameModel::Eight, 300));
    EXPECT_EQ(Deal(7, 4000, GameModel::Ten, 300), Deal(7, 4000, GameModel::Ten, 300));
    EXPECT_NE(Deal(7, 0, GameModel::Ten, 300), Deal(8, 0, GameModel::Ten, 300));
}

TEST(WidgetDraw, EachBoardDealsExactlyItsIds) {
    // The deal has to be long enough for each id to turn up, because the sets are compared for
    // equality: a missing id fails just as a foreign one does.
    const std::vector<int32_t> tenDeal = Deal(3, 0, GameModel::Ten, 4000);
    const std::set<int32_t> ten(tenDeal.begin(), tenDeal.end());
    const std::vector<int32_t> eightDeal = Deal(3, 0, GameModel::Eight, 4000);
    const std::set<int32_t> eight(eightDeal.begin(), eightDeal.end());
    std::set<int32_t> expectedTen;
    for (int32_t id = 1; id <= 19; ++id)
        expectedTen.insert(id);
    std::set<int32_t> expectedEight = expectedTen;
    expectedEight.insert({21, 24, 27, 28});
    EXPECT_EQ(ten, expectedTen);
    EXPECT_EQ(eight, expectedEight);
    const std::vector<int32_t> eightIds = DrawableWidgetIds(GameModel::Eight);
    // The sets above cannot see order. This pins the extra ids of the Eight board to the places
    // after the first nineteen.
    EXPECT_EQ(std::vector<int32_t>(eightIds.begin() + 19, eightIds.end()),
              (std::vector<int32_t>{21, 24, 27, 28}));
}

// The casts avoid integer division, which would give 0 for nearly every id. The list must not be
// empty, or the result is 0 / 0.
double Share(const std::vector<int32_t>& ids, int32_t id) {
    return static_cast<double>(std::count(ids.begin(), ids.end(), id)) / static_cast<double>(ids.size());
}

// Early on the full 3 x 3 comes about 0.71 times as often as the single block; late in the game the
// single block thins out to 0.76 of the 3 x 3 (acceptance (p + 1) / 100 for rates 70 / 100 and 75 / 100).
TEST(WidgetDraw, WeightsThePiecesByTheScore) {
    // 200000 draws over 19 ids give roughly ten thousand hits per piece, which keeps the random
    // error of the ratio near 0.01, well inside the 0.03 allowed.
    const std::vector<int32_t> early = Deal(11, 0, GameModel::Ten, 200000);
    EXPECT_NEAR(Share(early, 19) / Share(early, 1), 0.71, 0.03);
    const std::vector<int32_t> late = Deal(11, 6000, GameModel::Ten, 200000);
    EXPECT_NEAR(Share(late, 1) / Share(late, 19), 0.76, 0.03);
}

TEST(WidgetDraw, LogsEachRefusalAndTheIdItChangedTo) {
    const LogCapture log;
    engine::Random::Seed(5);
    int32_t id = 0;
    // Stops after the first call that logged something, so the log holds the lines of a single
    // draw and id holds that draw's result. The limit of 200 keeps the loop finite if nothing is
    // ever refused.
    for (int i = 0; i < 200 && log.lines().empty(); ++i)
        id = GetWidgetId(0, GameModel::Ten);

    ASSERT_FALSE(log.lines().empty()) << "no refusal in 200 draws at score 0";
    std::vector<std::string> lines;
    for (const LogCapture::Line& line : log.lines())
        lines.push_back(line.text);
    const auto refusals = std::count_if(lines.begin(), lines.end(),
                                        [](const std::string& line) { return line.ends_with(" change to"); });
    ASSERT_GE(refusals, 1);
    // One draw can be refused several times in a row. All refusal lines come first, followed by
    // one line with the final id for each of them: two refusals make four lines, the last two
    // equal.
    ASSERT_EQ(lines.size(), static_cast<size_t>(2 * refusals));
    for (size_t i = 0; i < static_cast<size_t>(refusals); ++i)
        EXPECT_TRUE(lines[i].ends_with(" change to"));
    for (size_t i = static_cast<size_t>(refusals); i < lines.size(); ++i)
        EXPECT_EQ(lines[i], std::to_string(id));
}

}  // namespace
