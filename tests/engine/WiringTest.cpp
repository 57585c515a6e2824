/*
 * Checks both reactions to a wiring mistake: logging and carrying on while a ReleaseWiring object
 * is alive, and ending the process otherwise, which needs a death test.
 */
#include "engine/Wiring.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/ReleaseWiring.h"

namespace {

TEST(WiringTest, ReleaseBuildsLogAMistakeAsAnErrorWithItsFixAndGoOn) {
    ReleaseWiring release;
    LogCapture log;
    engine::Wiring::Mistake("no template \"Dialog/Coin\"", "register it in content/");
    ASSERT_EQ(log.Count("error"), 1u);
    EXPECT_TRUE(log.Contains("wiring mistake: no template \"Dialog/Coin\" (fix: register it in content/)"));
}

TEST(WiringDeathTest, TestBuildsStopAtAMistakeNamingWhatIsMissingAndTheFix) {
    ASSERT_TRUE(engine::Wiring::StopsOnMistakes());
    // The expected text is a regular expression, so its parentheses are escaped.
    EXPECT_DEATH(engine::Wiring::Mistake("no object \"HomeButton\"", "add it"),
                 "wiring mistake: no object \"HomeButton\" \\(fix: add it\\)");
}

}  // namespace
