/*
 * Turns one line of script text into a ScriptCommand or an error text. ParseScriptLine splits the
 * line into words and picks a branch by the first; small helpers convert the arguments, returning
 * nullopt for a bad word, and the branch words the error. Each branch fills only the fields its
 * command uses. Nothing is kept between calls and no object or scene is looked up, so a name that
 * does not exist still parses.
 */
#include "engine/ScriptCommand.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// Splits at runs of whitespace, so no word is empty and words[0].front() is valid whenever the
// list has an entry.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        // The cast matters where char is signed: bytes of a UTF-8 name would be negative there,
        // and std::isspace is undefined for such values.
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        const size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

// A finite number that fills the whole word.
std::optional<float> Number(const std::string& word) {
    if (word.empty()) return std::nullopt;
    // strtof sets errno on a range error but does not clear it on success, so an old value would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    // strtof stops at the first character it cannot use: "1.5s" leaves end at the s and is
    // rejected. It also accepts "inf" and "nan", which isfinite turns away.
    if (errno != 0 || end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A whole number that fills the whole word, without a sign.
std::optional<uint64_t> Unsigned(const std::string& word) {
    // strtoull accepts a minus sign and wraps, so "-1" would become 18446744073709551615; hence
    // the first character must be a digit.
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0]))) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(word.c_str(), &end, 10);
    if (errno != 0 || end != word.c_str() + word.size()) return std::nullopt;
    return static_cast<uint64_t>(value);
}

// A comma makes the word a point, so an object with a comma in its name cannot be a drag end.
// "10,-20" gives the point (10, -20); "10," fails because Number rejects the empty half.
std::optional<ScriptTarget> Target(const std::string& word) {
    if (const size_t comma = word.find(','); comma != std::string::npos) {
        auto x = Number(word.substr(0, comma));
        auto y = Number(word.substr(comma + 1));
        if (!x || !y) return std::nullopt;
        return ScriptTarget{"", Vec2{*x, *y}};
    }
    return ScriptTarget{word, std::nullopt};
}

// The rest of the line after the command word, trimmed: paths and names may hold spaces.
std::string Rest(std::string_view text, std::string_view word) {
    // The command word comes first in the line, so find stops at it even when the argument repeats
    // it: "tap tap me" leaves " tap me", trimmed below.
    std::string_view rest = text.substr(text.find(word) + word.size());
    const auto first = rest.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return "";
    const auto last = rest.find_last_not_of(" \t\r");
    return std::string(rest.substr(first, last - first + 1));
}

ParsedScriptLine Fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

ParsedScriptLine ParseScriptLine(std::string_view text, int lineNumber) {
    if (text.size() > ScriptCommand::kMaxLineBytes)
        return Fail("the line is longer than " + std::to_string(ScriptCommand::kMaxLineBytes) + " bytes");
    const std::vector<std::string> words = Words(text);
    // Both members stay empty, which tells the caller to pass over the line quietly. A # counts
    // only at the start: "wait 1 # x" has three arguments and is an error.
    if (words.empty() || words[0].front() == '#') return {};
    const std::string& verb = words[0];
    const size_t args = words.size() - 1;
    ScriptCommand cmd;
    cmd.line = lineNumber;
    auto seconds = [&](const std::string& word) -> std::optional<float> {
        auto s = Number(word);
        if (!s || *s < 0 || *s > ScriptCommand::kMaxSeconds) return std::nullopt;
        return s;
    };
    const std::string secondsRange = "0 to " + std::to_string(static_cast<int>(ScriptCommand::kMaxSeconds));

    if (verb == "wait") {
        if (args != 1) return Fail("wait takes one number of seconds");
        auto s = seconds(words[1]);
        if (!s) return Fail("wait takes " + secondsRange + " seconds, not \"" + words[1] + "\"");
        cmd.kind = ScriptCommand::Kind::Wait;
        cmd.seconds = *s;
    } else if (verb == "tap") {
        cmd.argument = Rest(text, verb);
        if (cmd.argument.empty()) return Fail("tap takes an object name or path");
        cmd.kind = ScriptCommand::Kind::Tap;
    } else if (verb == "press" || verb == "move") {
        // The count is tested first because words[1] and words[2] may not exist otherwise; a wrong
        // count and a bad number end in the same error.
        auto x = args == 2 ? Number(words[1]) : std::nullopt;
        auto y = args == 2 ? Number(words[2]) : std::nullopt;
        if (!x || !y) return Fail(verb + " takes two numbers, X Y in layout units");
        cmd.kind = verb == "press" ? ScriptCommand::Kind::Press : ScriptCommand::Kind::Move;
        cmd.point = {*x, *y};
    } else if (verb == "wheel") {
        auto x = args == 3 ? Number(words[1]) : std::nullopt;
        auto y = args == 3 ? Number(words[2]) : std::nullopt;
        auto notches = args == 3 ? Number(words[3]) : std::nullopt;
        // The range is written out in the error text, so it has to change together with
        // kMaxWheelNotches.
        if (!x || !y || !notches || std::abs(*notches) > ScriptCommand::kMaxWheelNotches)
            return Fail(
                "wheel takes X Y NOTCHES: a layout point and -100 to 100 notches (positive scrolls up)");
        cmd.kind = ScriptCommand::Kind::Wheel;
        cmd.point = {*x, *y};
        cmd.notches = *notches;
    } else if (verb == "release" || verb == "quit" || verb == "minimise") {
        if (args != 0) return Fail(verb + " takes nothing after it");
        cmd.kind = verb == "release" ? ScriptCommand::Kind::Release
                   : verb == "quit"  ? ScriptCommand::Kind::Quit
                                     : ScriptCommand::Kind::Minimise;
    } else if (verb == "drag") {
        // Each end is a single word, unlike the argument of tap: a name with a space raises the
        // count and is refused.
        if (args != 3) return Fail("drag takes FROM TO SECONDS (an object or X,Y for each end)");
        auto from = Target(words[1]);
        auto to = Target(words[2]);
        auto s = seconds(words[3]);
        if (!from || !to) return Fail("drag ends are an object name or X,Y with two numbers");
        if (!s) return Fail("drag takes " + secondsRange + " seconds, not \"" + words[3] + "\"");
        cmd.kind = ScriptCommand::Kind::Drag;
        cmd.from = *from;
        cmd.to = *to;
        cmd.seconds = *s;
    } else if (verb == "key") {
        auto key = args == 1 ? KeyFromName(words[1]) : std::nullopt;
        if (!key) return Fail("key takes one key name: " + KeyNames());
        cmd.kind = ScriptCommand::Kind::Key;
        cmd.key = *key;
    } else if (verb == "seed") {
        auto seed = args == 1 ? Unsigned(words[1]) : std::nullopt;
        if (!seed) return Fail("seed takes one whole number from 0 to 18446744073709551615");
        cmd.kind = ScriptCommand::Kind::Seed;
        cmd.seed = *seed;
    } else if (verb == "scene") {
        if (args != 1) return Fail("scene takes one scene name");
        cmd.kind = ScriptCommand::Kind::Scene;
        cmd.argument = words[1];
    } else if (verb == "screenshot" || verb == "dump") {
        cmd.argument = Rest(text, verb);
        if (cmd.argument.empty()) return Fail(verb + " takes a file path" + (verb == "dump" ? " or -" : ""));
        cmd.kind = verb == "dump" ? ScriptCommand::Kind::Dump : ScriptCommand::Kind::Screenshot;
    } else {
        return Fail("unknown command \"" + verb +
                    "\" (wait, tap, press, move, release, drag, wheel, key, seed, scene, screenshot, dump, "
                    "minimise, quit)");
    }
    return {cmd, ""};
}

}  // namespace engine
