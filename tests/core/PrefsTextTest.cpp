/*
 * Checks the text form of the preference table, in which records are separated by semicolons and
 * each holds a key, a value and a type tag separated by colons. Format writes a table and Parse
 * reads one back, with escaping to keep separators inside keys and values apart from the real
 * ones. Parsing is lenient: a bad record is logged and skipped, and the text as a whole is refused
 * only when it has records and none of them reads. In that case the result has a problem text and
 * no table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/PrefsText.h"
#include "tests/support/LogCapture.h"

using namespace Core;

// The order matters: if the semicolon were escaped first, the backslash added for it would be
// doubled in the next step and the text would not read back.
TEST(PrefsText, EscapesBackslashFirstThenSemicolonAndColon) {
    EXPECT_EQ(PrefsText::Escape("a : b ; c\\d"), "a \\: b \\; c\\\\d");
    // Several of these already look like escapes; they must come back as they were, not one level
    // shorter.
    const std::string tricky[] = {"a : b ; c\\d", "\\;", "\\:", "\\\\:", ";\\",
                                  " ; ",          " : ", "\\",  "",      "x\\ : y"};
    for (const std::string& text : tricky)
        EXPECT_EQ(PrefsText::Unescape(PrefsText::Escape(text)), text) << text;
}

TEST(PrefsText, WritesEachTypeWithItsTagAndText) {
    // The exact C++ type of each value selects its tag, hence the explicit casts. The 64-bit
    // value, 1099511627776, would not fit an Int32.
    KVTable table{
        {"b", true}, {"f", false}, {"i", int32_t{-42}}, {"l", int64_t{1} << 40}, {"s", std::string("x")},
        {"x", 1.5f}};
    EXPECT_EQ(PrefsText::Format(table),
              "b : True : System.Boolean ; f : False : System.Boolean ; i : -42 : System.Int32 ; "
              "l : 1099511627776 : System.Int64 ; s : x : System.String ; x : 1.5 : System.Single");
    EXPECT_EQ(PrefsText::Format({}), "");
}

TEST(PrefsText, ReadsBackWhatItWrites) {
    // Covers separators and a trailing backslash in a key, an empty key with an empty value,
    // spaces at the edges, the largest Int32 and a float that needs all its digits.
    KVTable table{{"key ; with : separators\\", std::string("value : with ; all \\ three")},
                  {"", std::string("")},
                  {" padded ", std::string(" spaces ")},
                  {"n", int32_t{2147483647}},
                  {"neg", int64_t{-9000000000}},
                  {"pi", 3.14159274f},
                  {"yes", true}};
    auto parsed = PrefsText::Parse(PrefsText::Format(table));
    ASSERT_TRUE(parsed.table.has_value()) << parsed.problem;
    EXPECT_EQ(*parsed.table, table);
}

TEST(PrefsText, ReadsBooleansInAnyCaseAndSkipsEmptyRecords) {
    // Reading accepts any case, although Format writes True and False.
    auto parsed = PrefsText::Parse("a : tRuE : System.Boolean ;  ; b : FALSE : System.Boolean");
    ASSERT_TRUE(parsed.table.has_value()) << parsed.problem;
    EXPECT_EQ(*parsed.table, (KVTable{{"a", true}, {"b", false}}));
}

TEST(PrefsText, KeepsAnUnsupportedRecordAndUsesTheFirstThreeFields) {
    LogCapture log;
    auto parsed = PrefsText::Parse("d : 2.5 : System.Double ; k : v : System.String : extra");
    ASSERT_TRUE(parsed.table.has_value()) << parsed.problem;
    // The level prefix is added by LogCapture, so this checks the severity as well as the message.
    EXPECT_TRUE(log.Contains("error: Unsupported type: System.Double"));
    // Records are numbered from one in the log. The fourth field is dropped, and the record still
    // loads.
    EXPECT_TRUE(log.Contains("warn: record 2 has 4 fields"));
    EXPECT_EQ(parsed.table->at("k"), KVValue(std::string("v")));
    EXPECT_TRUE(std::holds_alternative<KVUnsupported>(parsed.table->at("d")));
    // Written back as it was read.
    EXPECT_EQ(PrefsText::Format(*parsed.table), "d : 2.5 : System.Double ; k : v : System.String");
}

// The separators around a tag would swallow a ';' or an edge space in it on the way back, and break
// the records that follow; such a record is dropped instead.
TEST(PrefsText, DropsAnUnsupportedRecordWhoseTagCannotBeWrittenBack) {
    LogCapture log;
    // The second record has an empty value and a semicolon as its tag.
    auto parsed = PrefsText::Parse("a : 1 : System.Int32 ; k :  : ;");
    ASSERT_TRUE(parsed.table.has_value()) << parsed.problem;
    EXPECT_TRUE(parsed.table->contains("k"));
    // Already logged by Parse: the record stays in the table, and Format is what leaves it out.
    EXPECT_TRUE(log.Contains("will not be written back"));
    const std::string written = PrefsText::Format(*parsed.table);
    EXPECT_EQ(written, "a : 1 : System.Int32");
    // Appending a record shows that the written text still ends cleanly and does not disturb what
    // follows.
    EXPECT_TRUE(PrefsText::Parse(written + " ; b : 2 : System.Int32").table.has_value());
}

TEST(PrefsText, SkipsARecordItCannotReadAndLoadsTheOthers) {
    const char* bad[] = {
        "k : v",                          // two fields
        "good : 2 : System.Int32",        // the same key again (the first one stays)
        "k : 12x : System.Int32",         // not a number
        "k : 2147483648 : System.Int32",  // out of range
        "k : yes : System.Boolean",       // not a boolean
        "k :  : System.Single",           // empty number
        "garbage",
    };
    for (const char* record : bad) {
        LogCapture log;
        // The bad record stands between two good ones, so the test sees whether reading picks up
        // again at the right place after it.
        const std::string text =
            std::string("good : 1 : System.Int32 ; ") + record + " ; last : x : System.String";
        auto parsed = PrefsText::Parse(text);
        ASSERT_TRUE(parsed.table.has_value()) << record;
        EXPECT_EQ(parsed.skipped, 1u) << record;
        // For the repeated key this proves that the first value, 1, wins over the later 2.
        EXPECT_EQ(parsed.table->at("good"), KVValue(int32_t{1})) << record;
        EXPECT_EQ(parsed.table->at("last"), KVValue(std::string("x"))) << record;
        EXPECT_TRUE(log.Contains("the record is skipped")) << record;
    }
}

TEST(PrefsText, RejectsTextInWhichNoRecordReads) {
    LogCapture log;
    // One bad record, two bad records, and unreadable characters around a blank record. With
    // nothing loaded, the caller gets no table instead of an empty one.
    for (const char* text : {"garbage", "k : v ; x : 1z : System.Int32", "\x01\x7f ; ; ?"}) {
        auto parsed = PrefsText::Parse(text);
        EXPECT_FALSE(parsed.table.has_value()) << text;
        EXPECT_FALSE(parsed.problem.empty()) << text;
    }
    // Empty text has no record that could fail, so it is accepted.
    EXPECT_TRUE(PrefsText::Parse("").table.has_value()) << "an empty file is an empty table";
}
