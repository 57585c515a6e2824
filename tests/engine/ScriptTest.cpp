// The play-script parser: every command's form, and the lines it must turn down with a reason.
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/ScriptCommand.h"
#include "engine/ScriptSource.h"

using namespace engine;
using Kind = ScriptCommand::Kind;

namespace {

// Turns single lines of a play script into commands or reasons for refusal, and checks both sides.
// The tests hand text straight to ParseScriptLine and read back a command, an error, or neither;
// the closing ones cover the sources that deliver lines and the escaping of text for the log.
// There is no world and no shared fixture, so the tests do not depend on their order.
TEST(ScriptParse, BlankLinesAndCommentsAreNothing) {
    // A line from a file with CRLF ends still carries '\r' once it is split at '\n', so that has
    // to count as blank too.
    for (const char* line : {"", "   ", "\t\r", "# a note", "   #tap Board"}) {
        const ParsedScriptLine parsed = ParseScriptLine(line, 1);
        EXPECT_FALSE(parsed.command) << line;
        // With no command, the empty error is what tells a line with nothing to do from a bad one.
        EXPECT_TRUE(parsed.error.empty()) << line;
    }
}

TEST(ScriptParse, ReadsEveryCommand) {
    struct Case {
        const char* line;
        Kind kind;
    };
    // The rows also cover ways of writing: an exponent (4e2 is 400), negative numbers, and spaces
    // around a word.
    const Case cases[] = {
        {"wait 0.5", Kind::Wait},
        {"tap PlayButton", Kind::Tap},
        {"press 10 -20", Kind::Press},
        {"move -3.5 4e2", Kind::Move},
        {"release", Kind::Release},
        {"drag A 1,2 0.25", Kind::Drag},
        {"key back", Kind::Key},
        {"screenshot a.png", Kind::Screenshot},
        {"dump -", Kind::Dump},
        {"  quit  ", Kind::Quit},
        {"seed 42", Kind::Seed},
        {"scene SandTheme", Kind::Scene},
        {"wheel 0 100 -1.5", Kind::Wheel},
        {"minimise", Kind::Minimise},
    };
    for (const Case& c : cases) {
        const ParsedScriptLine parsed = ParseScriptLine(c.line, 7);
        // Must stop the test on failure, as the next lines dereference the command.
        ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command->kind, c.kind) << c.line;
        // The number travels with the command, so that a fault found only when it runs can still
        // name its line.
        EXPECT_EQ(parsed.command->line, 7);
    }
}

TEST(ScriptParse, KeepsTheArguments) {
    EXPECT_FLOAT_EQ(ParseScriptLine("wait 2.25", 1).command->seconds, 2.25f);
    // Copied out of the result, since the temporary that ParseScriptLine returns is gone after
    // this statement.
    const ScriptCommand press = *ParseScriptLine("press 10 -20", 1).command;
    EXPECT_EQ(press.point, (Vec2{10, -20}));
    // Names and paths run to the end of the line, so they may hold spaces.
    EXPECT_EQ(ParseScriptLine("tap Canvas/Dialog/Ok Button ", 1).command->argument,
              "Canvas/Dialog/Ok Button");
    EXPECT_EQ(ParseScriptLine("screenshot shots/first frame.png", 1).command->argument,
              "shots/first frame.png");

    // Each end of a drag is either an object or a point. "-100.5,200" is read as a point, and the
    // field for the other form stays empty.
    const ScriptCommand drag = *ParseScriptLine("drag Canvas/Piece -100.5,200 0.3", 1).command;
    EXPECT_EQ(drag.from.object, "Canvas/Piece");
    EXPECT_FALSE(drag.from.point);
    ASSERT_TRUE(drag.to.point);
    EXPECT_EQ(*drag.to.point, (Vec2{-100.5f, 200}));
    EXPECT_TRUE(drag.to.object.empty());
    EXPECT_FLOAT_EQ(drag.seconds, 0.3f);

    const ScriptCommand wheel = *ParseScriptLine("wheel -40 300 2", 1).command;
    EXPECT_EQ(wheel.point, (Vec2{-40, 300}));
    EXPECT_FLOAT_EQ(wheel.notches, 2);
}

TEST(ScriptParse, NamesEveryKeyTheGameReads) {
    struct Case {
        const char* name;
        Key key;
    };
    // Case does not matter, and several names may mean one key: back, ESC and escape all give
    // Key::Back.
    const Case cases[] = {
        {"back", Key::Back},    {"ESC", Key::Back},    {"escape", Key::Back}, {"enter", Key::Enter},
        {"return", Key::Enter}, {"space", Key::Space}, {"tab", Key::Tab},     {"left", Key::Left},
        {"right", Key::Right},  {"up", Key::Up},       {"down", Key::Down},   {"w", Key::W},
        {"A", Key::A},          {"s", Key::S},         {"d", Key::D},         {"1", Key::Digit1},
        {"2", Key::Digit2},     {"3", Key::Digit3},    {"p", Key::Pause},     {"Pause", Key::Pause},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseScriptLine(std::string("key ") + c.name, 1);
        ASSERT_TRUE(parsed.command) << c.name << ": " << parsed.error;
        EXPECT_EQ(parsed.command->key, c.key) << c.name;
        // What a recording writes reads back as the same key.
        EXPECT_EQ(KeyFromName(KeyName(c.key)), c.key) << c.name;
    }
    // This is 2^64 - 1, the largest 64-bit value. Reading it through a double would round it up to
    // 2^64, so it has to be parsed as an integer.
    EXPECT_EQ(ParseScriptLine("seed 18446744073709551615", 1).command->seed, 18446744073709551615ull);
    EXPECT_EQ(ParseScriptLine("scene GrassTheme", 1).command->argument, "GrassTheme");
}

TEST(ScriptParse, TurnsDownBadLinesWithAReason) {
    struct Case {
        const char* line;
        // Only a part of the message is looked for, so the wording around it may change.
        const char* reasonPart;
    };
    // Common number parsers accept "nan" and "inf", so they need turning down on their own; a
    // plain range check can miss nan, as every ordered comparison with it is false. "1x" shows
    // that the whole word must be a number, and the seed ending in 616 is one above the largest
    // that fits.
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait", "wait takes one number"},
        {"wait soon", "not \"soon\""},
        {"wait -1", "0 to 600"},
        {"wait 601", "0 to 600"},
        {"wait nan", "not \"nan\""},
        {"wait inf", "not \"inf\""},
        {"wait 1x", "not \"1x\""},
        {"wait 1 2", "wait takes one number"},
        {"tap", "tap takes an object"},
        {"press 1", "press takes two numbers"},
        {"press 1 y", "press takes two numbers"},
        {"move 1 2 3", "move takes two numbers"},
        {"release now", "release takes nothing"},
        {"quit 0", "quit takes nothing"},
        {"minimise 2", "minimise takes nothing"},
        {"drag A B", "drag takes FROM TO SECONDS"},
        {"drag 1,x B 1", "X,Y with two numbers"},
        {"drag A B -2", "0 to 600"},
        {"wheel 1 2", "wheel takes X Y NOTCHES"},
        {"wheel 1 2 x", "wheel takes X Y NOTCHES"},
        {"wheel 1 2 101", "-100 to 100 notches"},
        {"wheel 1 2 nan", "wheel takes X Y NOTCHES"},
        {"key", "key takes one key name"},
        {"key f12", "key takes one key name: back, enter"},
        {"key left right", "key takes one key name"},
        {"seed", "seed takes one whole number"},
        {"seed -1", "seed takes one whole number"},
        {"seed 1.5", "seed takes one whole number"},
        {"seed 18446744073709551616", "seed takes one whole number"},
        {"scene", "scene takes one scene name"},
        {"screenshot", "screenshot takes a file path"},
        {"dump", "dump takes a file path or -"},
    };
    for (const Case& c : cases) {
        const ParsedScriptLine parsed = ParseScriptLine(c.line, 3);
        EXPECT_FALSE(parsed.command) << c.line;
        EXPECT_NE(parsed.error.find(c.reasonPart), std::string::npos) << c.line << " -> " << parsed.error;
    }
}

TEST(ScriptParse, ALineLongerThanTheBoundIsTurnedDown) {
    // "tap " takes 4 bytes, so this line is exactly kMaxLineBytes long. The bound itself is still
    // allowed; one more byte is not.
    const std::string longest = "tap " + std::string(ScriptCommand::kMaxLineBytes - 4, 'a');
    EXPECT_TRUE(ParseScriptLine(longest, 1).command);
    const ParsedScriptLine tooLong = ParseScriptLine(longest + "a", 1);
    EXPECT_FALSE(tooLong.command);
    // The bound is written out here, so a change to kMaxLineBytes has to change this text as well.
    EXPECT_NE(tooLong.error.find("longer than 4096 bytes"), std::string::npos);
}

// A stream without line ends (a device, a binary file) yields bounded lines, never one huge one.
TEST(ScriptSources, EveryLineIsBoundedWhateverTheSource) {
    // Three times the bound, 12288 bytes, so a source that merely split the text into pieces would
    // give out several lines.
    const std::string endless(3 * ScriptCommand::kMaxLineBytes, 'z');
    std::istringstream stream(endless + "\nwait 1\n");
    StreamScriptSource fromStream(stream);
    // This text has no line end after its last line while the stream has one. Both must end after
    // "wait 1", with no extra empty line.
    TextScriptSource fromText(endless + "\nwait 1");
    for (ScriptSource* source : std::initializer_list<ScriptSource*>{&fromStream, &fromText}) {
        std::string line;
        ASSERT_EQ(source->Next(line), ScriptSource::Status::Line);
        // One byte over the bound, 4097, is kept on purpose: the parser then still sees that the
        // line is too long and refuses it, where a cut to 4096 could pass as a command. The rest
        // is skipped up to the line end, so "wait 1" comes next.
        EXPECT_EQ(line.size(), ScriptCommand::kMaxLineBytes + 1);
        ASSERT_EQ(source->Next(line), ScriptSource::Status::Line);
        EXPECT_EQ(line, "wait 1");
        EXPECT_EQ(source->Next(line), ScriptSource::Status::End);
    }
}

TEST(LogPrintable, ControlAndHighBytesAreShownEscaped) {
    // Strings rather than char pointers, because one input holds a zero byte. Its length of 3 is
    // given, or it would end after the 'a'.
    const struct {
        std::string in, out;
    } cases[] = {
        {"tap Canvas/Pause", "tap Canvas/Pause"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1b[2Jgone", "\\x1b[2Jgone"},
        {"tab\there", "tab\\x09here"},
        {"\x7f\xff", "\\x7f\\xff"},
        {"", ""},
    };
    // The message shows the escaped form, so a failure does not send raw control bytes to the
    // terminal.
    for (const auto& c : cases)
        EXPECT_EQ(Log::Printable(c.in), c.out) << c.out;
}

}  // namespace
