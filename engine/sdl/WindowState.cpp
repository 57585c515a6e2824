/*
 * Keeps one placement, current_, through the run: Open chooses it from the stored text and the
 * displays, Track refreshes its rectangle, SetFullscreen restores the window from it and Save
 * writes it out. Open has to come first, or Save does nothing.
 */
#include "engine/sdl/WindowState.h"

#include <SDL.h>

#include <vector>

#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine::sdl {

std::filesystem::path WindowState::File() {
    return DataFolder::Path() / "window.json";
}

WindowPlacement WindowState::Open() {
    std::vector<WindowRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    std::optional<WindowPlacement> stored;
    if (const auto text = files::ReadAll(File())) {
        stored = ParseWindowPlacement(*text);
        // A file that cannot be read gives no warning; either way stored stays empty and the
        // choice is made without it.
        if (!stored) Log::Warn("window.json is not a window placement; opening the window in the middle");
    }
    current_ = ChooseWindowPlacement(stored, displays);
    known_ = true;
    return current_;
}

void WindowState::Track(SDL_Window* window) {
    const Uint32 flags = SDL_GetWindowFlags(window);
    // Bounds taken in these states would overwrite the rectangle that SetFullscreen needs on the
    // way back.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window, &current_.rect.x, &current_.rect.y);
    SDL_GetWindowSize(window, &current_.rect.width, &current_.rect.height);
}

void WindowState::SetFullscreen(SDL_Window* window, bool on) {
    current_.fullscreen = on;
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (on) return;
    SDL_SetWindowSize(window, current_.rect.width, current_.rect.height);
    SDL_SetWindowPosition(window, current_.rect.x, current_.rect.y);
}

void WindowState::Save() const {
    // Before Open, current_ holds nothing chosen, and writing it would replace the stored
    // placement.
    if (known_) files::WriteAtomic(File(), WindowPlacementText(current_));
}

}  // namespace engine::sdl
