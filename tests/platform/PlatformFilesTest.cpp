// The two settings files of the desktop platform layer, read as plain text: each usable member is
// taken, each unusable one is reported and keeps its default, and nothing makes the reader fail.
#include <gtest/gtest.h>

#include "platform/desktop/DesktopConfig.h"
#include "platform/desktop/StoreScript.h"

using namespace desktop;

// Passes JSON text straight to the two parsers and checks both halves of what they return: the
// settings that were built and the list of problems found. A bad member adds a problem and leaves
// its default in place, so the settings can be read whether or not the list is empty. Store
// settings are then looked up per product through For, which answers with the file-wide values
// where a product has none of its own.
TEST(StoreScript, MembersApplyToEveryProductAndPerProductOnTopOfThem) {
    const StoreScriptRead read = ParseStoreScript(
        R"({"delay": 2.5, "repeat": 2, "skus": {"coin_40": {"outcome": "failure", "upperCase": true}},
            "prices": {"coin_2": "$1.99"}})");
    EXPECT_TRUE(read.problems.empty());
    // coin_2 has a price but no entry under skus, so the file-wide answer comes back, with the
    // outcome still at its default.
    const StoreAnswer& any = read.script.For("coin_2");
    EXPECT_FLOAT_EQ(any.delay, 2.5f);
    EXPECT_EQ(any.repeat, 2);
    EXPECT_EQ(any.outcome, StoreOutcome::Success);
    const StoreAnswer& big = read.script.For("coin_40");
    EXPECT_FLOAT_EQ(big.delay, 2.5f) << "a product's answer starts from the file's own";
    EXPECT_EQ(big.outcome, StoreOutcome::Failure);
    // upperCase is set for coin_40 alone and changes the name the store answers with, not the key
    // used for the lookup.
    EXPECT_EQ(StoreScript::AnsweredSku(big, "coin_40"), "COIN_40");
    EXPECT_EQ(read.script.prices.at("coin_2"), "$1.99");
}

TEST(StoreScript, UnusableMembersAreReportedAndKeepTheirDefaults) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text holds a single fault, so the loop can demand exactly one problem. 601 is a valid
    // number but beyond the accepted delay, and 18446744073709551615 is 2^64-1, which would turn
    // into -1 if it were narrowed to a signed type.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"delay\": ", "not a JSON object"},
        {R"({"delay": "soon"})", "\"delay\" must be a number of seconds"},
        {R"({"delay": 601})", "\"delay\" must be a number of seconds"},
        {R"({"outcome": "maybe"})", "\"outcome\" must be"},
        {R"({"repeat": -1})", "\"repeat\" must be a whole number"},
        {R"({"repeat": 1.5})", "\"repeat\" must be a whole number"},
        {R"({"repeat": 18446744073709551615})", "\"repeat\" must be a whole number"},
        {R"({"upperCase": "yes"})", "\"upperCase\" must be true or false"},
        {R"({"answerSku": 5})", "\"answerSku\" must be a text"},
        {R"({"prices": [1]})", "\"prices\" must be an object"},
        {R"({"skus": {"coin_2": 3}})", "\"skus\"/\"coin_2\" must be an object"},
    };
    for (const Case& c : cases) {
        const StoreScriptRead read = ParseStoreScript(c.text);
        // Stops the test here on a mismatch, because the next line reads problems[0] and an empty
        // list has no such element.
        ASSERT_EQ(read.problems.size(), 1u) << c.text;
        EXPECT_NE(read.problems[0].find(c.problem), std::string::npos) << c.text << ": " << read.problems[0];
        const StoreAnswer defaults;
        const StoreAnswer& got = read.script.For("coin_2");
        EXPECT_FLOAT_EQ(got.delay, defaults.delay) << c.text;
        EXPECT_EQ(got.outcome, defaults.outcome) << c.text;
        EXPECT_EQ(got.repeat, defaults.repeat) << c.text;
    }
}

TEST(DesktopConfig, NumbersOutsideTheirRangeAreNotWrappedRound) {
    const DesktopConfigRead read = ParseDesktopConfig(
        R"({"adLimitCount": 18446744073709551615, "adLimitTime": 2147483648, "values": {"a": -2147483648}})");
    // 2^64-1 cut to 32 bits would give -1, and 2147483648 is one above the largest 32-bit int and
    // would give -2147483648. Both keep their defaults instead. The value of "a" is exactly the
    // smallest 32-bit int, so it is accepted, which leaves two problems for three numbers.
    EXPECT_EQ(read.config.adLimitCount, 10);
    EXPECT_EQ(read.config.adLimitTime, 14400);
    EXPECT_EQ(read.config.values.at("a"), -2147483648);
    EXPECT_EQ(read.problems.size(), 2u);
}

TEST(DesktopConfig, TheTestConfigurationIsHandedOverAsJsonText) {
    // An object is written out again in compact form, so the space after the colon is gone. A text
    // is handed on unchanged even when it is not JSON, while a bare number is reported.
    EXPECT_EQ(ParseDesktopConfig(R"({"testConfig": {"game_model": 2}})").config.testConfig,
              R"({"game_model":2})");
    EXPECT_EQ(ParseDesktopConfig(R"({"testConfig": "not json"})").config.testConfig, "not json");
    EXPECT_EQ(ParseDesktopConfig(R"({"testConfig": 4})").problems.size(), 1u);
}
