#include "engine/Wiring.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

// Restores the test binary's setting (fatal) after a test that looks at the release behaviour.
class ReleaseWiring : public ::testing::Test {
  protected:
    ReleaseWiring() { engine::Wiring::StopOnMistakes(false); }
    ~ReleaseWiring() override { engine::Wiring::StopOnMistakes(true); }
};

TEST_F(ReleaseWiring, AMistakeIsLoggedAsAnErrorWithItsFixAndTheRunGoesOn) {
    LogCapture log;
    engine::Wiring::Mistake("no template \"Dialog/Coin\"", "register it in content/");
    ASSERT_EQ(log.Count("error"), 1u);
    EXPECT_TRUE(log.Contains("wiring mistake: no template \"Dialog/Coin\" (fix: register it in content/)"));
}

TEST(WiringDeathTest, TestBuildsStopAtAMistakeNamingWhatIsMissingAndTheFix) {
    ASSERT_TRUE(engine::Wiring::StopsOnMistakes());
    EXPECT_DEATH(engine::Wiring::Mistake("no object \"HomeButton\"", "add it"),
                 "wiring mistake: no object \"HomeButton\" \\(fix: add it\\)");
}

}  // namespace
