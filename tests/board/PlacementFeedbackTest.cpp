// What a landing shows on top of the board: the "+N" of its points, a praise word for two lines or
// more that grows with the count, and "New best!" the moment a best score is beaten, once a game.
#include "board/PlacementFeedback.h"

#include <gtest/gtest.h>

#include "core/Keys.h"
#include "engine/Harness.h"
#include "engine/Text.h"
#include "tests/board/BoardScene.h"

namespace {

TEST(PlacementFeedbackWords, PraiseGrowsWithTheLinesClearedAtOnce) {
    const struct {
        int32_t lines;
        const char* word;
    } cases[] = {{0, ""},           {1, ""},         {2, "Good!"},         {3, "Great!"},
                 {4, "Excellent!"}, {5, "Amazing!"}, {6, "Unbelievable!"}, {12, "Unbelievable!"}};
    for (const auto& c : cases)
        EXPECT_EQ(PlacementFeedback::PraiseWord(c.lines), c.word) << c.lines << " lines";
    for (int32_t lines = 3; lines <= 6; ++lines)
        EXPECT_GT(PlacementFeedback::PraiseScale(lines), PlacementFeedback::PraiseScale(lines - 1));
    EXPECT_EQ(PlacementFeedback::PraiseScale(9), PlacementFeedback::PraiseScale(6));  // a cap
}

class LandingFeedback : public BoardScene {};

TEST_F(LandingFeedback, TheLandingsPointsRiseAndGo) {
    Load(2);
    GiveTray({1, 1, 1});
    DropOnCell(Waiting(0), {3, 3});
    Settle();
    engine::GameObject* popup = engine::Harness::Find("ScorePopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponent<engine::Text>()->text(), "+1");
    EXPECT_EQ(engine::Harness::Find("Praise"), nullptr);
    h.StepSeconds(PlacementFeedback::kPopupSeconds + 0.1f);
    EXPECT_EQ(engine::Harness::Find("ScorePopup"), nullptr);
}

TEST_F(LandingFeedback, ARowAndAColumnAtOncePraiseThePlayer) {
    Load(2);
    Fill(Row(7, 1, 9));
    Fill(Column(0, 0, 6));
    Fill(Column(0, 8, 9));
    GiveTray({1, 1, 1});
    DropOnCell(Waiting(0), {7, 0});
    Settle();
    engine::GameObject* praise = engine::Harness::Find("Praise");
    ASSERT_NE(praise, nullptr);
    EXPECT_EQ(praise->GetComponent<engine::Text>()->text(), "Good!");
    h.StepSeconds(PlacementFeedback::kPraiseSeconds + 0.1f);
    EXPECT_EQ(engine::Harness::Find("Praise"), nullptr);
}

// A best to beat: celebrated once, when it falls. A first game (best 0) has nothing to beat.
TEST_F(LandingFeedback, BeatingTheBestIsCelebratedOnceAGame) {
    const struct {
        int best;
        int celebrations;
    } cases[] = {{2, 1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        Core::Keys::HigherScore.Set(c.best);
        Load(2);
        GiveTray({1, 1, 1});
        int seen = 0;
        for (int drop = 0; drop < 3; ++drop) {
            DropOnCell(Waiting(0), {3, drop});
            Settle();
            if (engine::Harness::Find("NewBest")) ++seen;
            h.StepSeconds(PlacementFeedback::kNewBestSeconds + 0.1f);
        }
        EXPECT_EQ(board().score, 3);
        EXPECT_EQ(seen, c.celebrations);
    }
}

}  // namespace
