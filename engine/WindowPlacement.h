#pragma once
// Where the game's window opens: the place and size it had when the game last closed, kept in the
// data folder as "window.json", or, when there is none or it no longer fits the screens (a monitor
// unplugged, a smaller display), a portrait window at most 90 % of the first display's height,
// centred on it. Plain data in, plain data out, so the rules are tested without a display.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

struct WindowPlacement {
    WindowRect rect;  // the window's place and size when it is not fullscreen
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

constexpr int kWindowMinWidth = 270, kWindowMinHeight = 480;

// The stored placement as text, and back; nullopt for text that is not a placement.
std::string WindowPlacementText(const WindowPlacement& placement);
std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text);

// The placement to open with, given the stored one (if any) and the displays' usable areas (the
// first is the main display). A stored window is kept when it is at least the minimum size, no
// larger than the display it is mostly on, and that display shows enough of its top (the title
// bar) to grab it; otherwise the fallback. The fullscreen choice is kept either way.
WindowPlacement ChooseWindowPlacement(const std::optional<WindowPlacement>& stored,
                                      const std::vector<WindowRect>& displays);

}  // namespace engine
