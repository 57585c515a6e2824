/*
 * Turns a window placement into JSON text and back, and decides where the window opens. The choice
 * starts from a fallback rectangle on the first display, and the stored rectangle replaces it only
 * after passing the checks on size, overlap and reachable title strip.
 */
#include "engine/WindowPlacement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The part of the window's top strip (where a title bar is) that must lie on the display.
constexpr int kGrabbableWidth = 100, kTitleHeight = 40;

// The shared area, 0 when the rectangles are apart or only touch. Both sides are tested because
// two negative ones would multiply to a positive area.
long long Overlap(const WindowRect& a, const WindowRect& b) {
    const long long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// With no display, 1280 by 800 is assumed: height 720, width 405, placed at 437, 40. On a very
// small display the minimum size wins, and the centred window sticks out past the edges.
WindowRect Fallback(const std::vector<WindowRect>& displays) {
    const WindowRect display = displays.empty() ? WindowRect{0, 0, 1280, 800} : displays.front();
    WindowRect r;
    r.height = std::max(kWindowMinHeight, display.height * 9 / 10);
    r.width = std::max(kWindowMinWidth, r.height * 9 / 16);
    r.x = display.x + (display.width - r.width) / 2;
    r.y = display.y + (display.height - r.height) / 2;
    return r;
}

}  // namespace

std::string WindowPlacementText(const WindowPlacement& p) {
    const nlohmann::json j = {{"x", p.rect.x},
                              {"y", p.rect.y},
                              {"width", p.rect.width},
                              {"height", p.rect.height},
                              {"fullscreen", p.fullscreen}};
    return j.dump(2) + "\n";
}

std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which the object test then
    // rejects.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    WindowPlacement p;
    int* fields[] = {&p.rect.x, &p.rect.y, &p.rect.width, &p.rect.height};
    const char* names[] = {"x", "y", "width", "height"};
    for (size_t i = 0; i < std::size(fields); ++i) {
        const auto it = j.find(names[i]);
        if (it == j.end() || !it->is_number_integer()) return std::nullopt;
        const long long v = it->get<long long>();
        // The bound keeps later sums such as x + width well within int.
        if (v < -100000 || v > 100000) return std::nullopt;
        *fields[i] = static_cast<int>(v);
    }
    const auto full = j.find("fullscreen");
    p.fullscreen = full != j.end() && full->is_boolean() && full->get<bool>();
    return p;
}

WindowPlacement ChooseWindowPlacement(const std::optional<WindowPlacement>& stored,
                                      const std::vector<WindowRect>& displays) {
    WindowPlacement chosen{Fallback(displays), stored && stored->fullscreen};
    if (!stored || displays.empty()) return chosen;
    const WindowRect& r = stored->rect;
    if (r.width < kWindowMinWidth || r.height < kWindowMinHeight) return chosen;
    // There is at least one display here, so the result can be dereferenced; on a tie the earlier
    // display wins.
    const auto home = std::max_element(displays.begin(), displays.end(), [&](const auto& a, const auto& b) {
        return Overlap(r, a) < Overlap(r, b);
    });
    if (Overlap(r, *home) == 0) return chosen;
    if (r.width > home->width || r.height > home->height) return chosen;
    const WindowRect title{r.x, r.y, r.width, kTitleHeight};
    const bool grabbable = std::any_of(displays.begin(), displays.end(), [&](const WindowRect& d) {
        const long long shown = Overlap(title, d);
        // Half of a 100 by 40 patch, 2000 units, must show on a single display, though not
        // necessarily on home: 50 by 40 is enough, and so is 100 by 20.
        return shown >= static_cast<long long>(std::min(kGrabbableWidth, r.width)) * kTitleHeight / 2;
    });
    if (!grabbable) return chosen;
    chosen.rect = r;
    return chosen;
}

}  // namespace engine
