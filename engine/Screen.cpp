/*
 * Keeps the window size and the keep-awake flag in process-wide variables and works out the
 * letterbox afresh on each call, so a Resize shows in the next conversion.
 */
#include "engine/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int pixelWidth = static_cast<int>(Screen::kLayoutWidth);
int pixelHeight = static_cast<int>(Screen::kLayoutHeight);
bool keepAwake = false;
}  // namespace

bool Screen::neverSleep() {
    return keepAwake;
}
void Screen::neverSleep(bool on) {
    keepAwake = on;
}

int Screen::width() {
    return pixelWidth;
}
int Screen::height() {
    return pixelHeight;
}

void Screen::Resize(int w, int h) {
    // At least 1 pixel each way, so scale() stays above zero for ToLayout to divide by.
    pixelWidth = std::max(1, w);
    pixelHeight = std::max(1, h);
}

float Screen::scale() {
    return std::min(pixelWidth / kLayoutWidth, pixelHeight / kLayoutHeight);
}

Vec2 Screen::canvasOrigin() {
    const float s = scale();
    // Half the spare space goes on each side: a 1080 x 960 window has scale 0.5 and origin (270,
    // 0).
    return {(pixelWidth - kLayoutWidth * s) * 0.5f, (pixelHeight - kLayoutHeight * s) * 0.5f};
}

Vec2 Screen::ToLayout(Vec2 p) {
    const float s = scale();
    const Vec2 o = canvasOrigin();
    return {(p.x - o.x) / s - kLayoutWidth * 0.5f, kLayoutHeight * 0.5f - (p.y - o.y) / s};
}

Vec2 Screen::ToScreen(Vec2 l) {
    const float s = scale();
    const Vec2 o = canvasOrigin();
    return {o.x + (l.x + kLayoutWidth * 0.5f) * s, o.y + (kLayoutHeight * 0.5f - l.y) * s};
}

}  // namespace engine
