#pragma once
// The window as the engine sees it: its size in pixels and how the 1080 x 1920 layout canvas is
// letterboxed into it. Headless runs use a window exactly the canvas size.
#include "engine/Math.h"

namespace engine {

class Screen {
  public:
    static constexpr float kLayoutWidth = 1080;
    static constexpr float kLayoutHeight = 1920;

    static int width();
    static int height();
    static void Resize(int pixelWidth, int pixelHeight);

    // Pixels per layout unit, and the canvas's top-left corner in window pixels.
    static float scale();
    static Vec2 canvasOrigin();

    // Whether the display must not dim or sleep while the game runs (the window backend applies it).
    static bool neverSleep();
    static void neverSleep(bool on);

    static Vec2 ToLayout(Vec2 screenPixel);  // window pixels (y down) to layout units (centre, y up)
    static Vec2 ToScreen(Vec2 layout);
};

}  // namespace engine
