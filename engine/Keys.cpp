/*
 * Turns key names into keys and back by scanning one table, where the first matching row wins, so
 * row order matters as well as content.
 */
#include "engine/Keys.h"

#include <cctype>
#include <iterator>

namespace engine {
namespace {

struct KeyNaming {
    Key key;
    const char* name;
};
// The first name of each key is the one recordings write.
constexpr KeyNaming kNames[] = {
    {Key::Back, "back"}, {Key::Enter, "enter"}, {Key::Space, "space"},  {Key::Tab, "tab"},
    {Key::Left, "left"}, {Key::Right, "right"}, {Key::Up, "up"},        {Key::Down, "down"},
    {Key::W, "w"},       {Key::A, "a"},         {Key::S, "s"},          {Key::D, "d"},
    {Key::Digit1, "1"},  {Key::Digit2, "2"},    {Key::Digit3, "3"},     {Key::Pause, "p"},
    {Key::Back, "esc"},  {Key::Back, "escape"}, {Key::Enter, "return"}, {Key::Pause, "pause"},
};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    std::string lower;
    // std::tolower is undefined for most negative values, so a char above 127 goes through
    // unsigned char first.
    for (char c : name)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const KeyNaming& k : kNames)
        if (lower == k.name) return k.key;
    return std::nullopt;
}

// Key::Back has the rows "back", "esc" and "escape"; the scan stops at "back".
const char* KeyName(Key key) {
    for (const KeyNaming& k : kNames)
        if (k.key == key) return k.name;
    return "?";
}

// Other names are listed too, so Key::Back contributes three entries.
std::string KeyNames() {
    std::string names;
    for (const KeyNaming& k : kNames)
        names += (names.empty() ? "" : ", ") + std::string(k.name);
    return names;
}

}  // namespace engine
