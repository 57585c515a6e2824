#pragma once
// SDL events to the engine: the mouse is finger 0 (only while its left button is down); touch
// fingers take the lowest free finger numbers, so the event system counts the fingers down; the
// game's keys (engine/Keys.h: Esc and a keyboard's Back key are the back key; arrows and WASD repeat
// while held); F11 toggles fullscreen; focus loss and gain become
// the focus notification, minimise and restore the pause notification; the window's close is quit.
// Positions arrive in window points and leave in drawable pixels (they differ on high-DPI screens).
#include <map>

#include "engine/Math.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class World;
}

namespace engine::sdl {

class WindowState;

class SdlInput {
  public:
    // windowState: where F11 goes (nullptr: F11 does nothing, as offscreen).
    SdlInput(SDL_Window* window, SDL_Renderer* renderer, WindowState* windowState)
        : window_(window), renderer_(renderer), windowState_(windowState) {}

    // Handles one event; returns false when it asks the run to end.
    bool Handle(const SDL_Event& event, World& world);
    // Window pixels changed (resize, display change): tells Screen.
    void UpdateScreenSize();

  private:
    Vec2 FromWindowPoint(float x, float y) const;
    int FingerFor(long long touchFinger, bool pressing);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    WindowState* windowState_;
    bool mouseDown_ = false;
    bool minimised_ = false;
    std::map<long long, int> fingers_;  // SDL finger id -> engine finger number
};

}  // namespace engine::sdl
