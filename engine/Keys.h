#pragma once
// The keys the game reads, by the names scripts and recordings use for them ("key left"). Back is
// Esc on the desktop (and a keyboard's Back key); the digits pick tray pieces; Pause is P (and the
// keyboard's Pause key).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Key { Back, Enter, Space, Tab, Left, Right, Up, Down, W, A, S, D, Digit1, Digit2, Digit3, Pause };

// "back", "enter", "space", "tab", "left", "right", "up", "down", "w", "a", "s", "d", "1", "2", "3",
// "p"; "esc"/"escape", "return" and "pause" are accepted as other names of back, enter and p.
std::optional<Key> KeyFromName(std::string_view name);
const char* KeyName(Key key);
// The names, for error messages.
std::string KeyNames();

}  // namespace engine
