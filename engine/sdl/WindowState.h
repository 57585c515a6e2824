#pragma once
// The window's place, size and fullscreen between runs (engine/WindowPlacement has the rules): read
// from "window.json" in the data folder when the window opens, followed while the game runs (only
// while the window is neither fullscreen, maximised nor minimised, so leaving fullscreen goes back
// to the window the player had), and written through the atomic write when the run ends.
//
// Fullscreen is the desktop kind (no mode change; SDL covers the display itself where no window
// manager does it). Leaving it puts the window back where it was, explicitly: without a window
// manager nobody else would, and the fullscreen size would be taken for the window's own.
#include <filesystem>

#include "engine/WindowPlacement.h"

struct SDL_Window;

namespace engine::sdl {

class WindowState {
  public:
    // The placement to open with, checked against the displays SDL reports now.
    WindowPlacement Open();
    void Track(SDL_Window* window);
    void SetFullscreen(SDL_Window* window, bool on);
    void ToggleFullscreen(SDL_Window* window) { SetFullscreen(window, !current_.fullscreen); }
    void Save() const;

  private:
    static std::filesystem::path File();
    WindowPlacement current_;
    bool known_ = false;
};

}  // namespace engine::sdl
