/*
 * Turns one SDL event at a time into calls on the world's event system or into its focus and pause
 * notifications. Handle is the entry: key codes pass through GameKey and Repeats, mouse positions
 * through FromWindowPoint, and touches through FingerFor, which also looks at mouseDown_ so that a
 * new touch does not take the number a held mouse is using. Positions are scaled to the size
 * Screen holds, so UpdateScreenSize has to run before the first pointer event and after each
 * change of the output size.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include <optional>

#include "engine/EventSystem.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/WindowState.h"

namespace engine::sdl {
namespace {

// Matches the key's symbol under the current keyboard layout, not its place on the board. A key
// without a mapping gives nullopt, and Handle then sends no KeyDown for it.
std::optional<Key> GameKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_1:
        case SDLK_KP_1:
            return Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return Key::Digit3;
        case SDLK_p:
        case SDLK_PAUSE:
            return Key::Pause;
        default:
            return std::nullopt;
    }
}

// Held, a direction key moves on cell by cell; every other key acts once per press.
bool Repeats(Key key) {
    switch (key) {
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
        case Key::W:
        case Key::A:
        case Key::S:
        case Key::D:
            return true;
        default:
            return false;
    }
}

}  // namespace

void SdlInput::UpdateScreenSize() {
    int w = 0, h = 0;
    // If the query fails, Screen keeps the size it had.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) Screen::Resize(w, h);
}

// Scales by the ratio of Screen's size to the window's: with a window 400 wide and a Screen 800
// wide, x = 100 becomes 200. A reported size of zero counts as 1, so the division stays defined.
Vec2 SdlInput::FromWindowPoint(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return {x * Screen::width() / static_cast<float>(ww > 0 ? ww : 1),
            y * Screen::height() / static_cast<float>(wh > 0 ? wh : 1)};
}

// A touch keeps its number from press to release. A move or release of a touch that has no entry
// gives -1, which Handle drops.
int SdlInput::FingerFor(long long touchFinger, bool pressing) {
    if (auto it = fingers_.find(touchFinger); it != fingers_.end()) return it->second;
    if (!pressing) return -1;
    auto taken = [&](int number) {
        // The mouse has no entry in fingers_, so its hold on 0 is checked here.
        if (number == 0 && mouseDown_) return true;
        for (const auto& [id, n] : fingers_)
            if (n == number) return true;
        return false;
    };
    // With the mouse down and touches holding 1 and 3, a new touch gets 2.
    int number = 0;
    while (taken(number))
        ++number;
    fingers_[touchFinger] = number;
    return number;
}

bool SdlInput::Handle(const SDL_Event& e, World& world) {
    EventSystem& events = world.events();
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            // A second press while the button is held is ignored, so each PointerDown for the
            // mouse is matched by one PointerUp.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_)
                break;
            mouseDown_ = true;
            events.PointerDown(
                0, FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            events.PointerMove(
                0, FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                break;
            mouseDown_ = false;
            events.PointerUp(0,
                             FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) break;
            int x = 0, y = 0;
            // The pointer's place is asked for here in window points, so it needs the same scaling
            // as a click.
            SDL_GetMouseState(&x, &y);
            // A flipped wheel reports the opposite sign: y = -2 becomes 2 notches.
            const float notches =
                static_cast<float>(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            events.Scroll(FromWindowPoint(static_cast<float>(x), static_cast<float>(y)), notches);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const Vec2 at{e.tfinger.x * Screen::width(), e.tfinger.y * Screen::height()};
            const int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) break;
            if (e.type == SDL_FINGERDOWN) events.PointerDown(finger, at);
            if (e.type == SDL_FINGERMOTION) events.PointerMove(finger, at);
            if (e.type == SDL_FINGERUP) {
                events.PointerUp(finger, at);
                // Erased only after PointerUp has used the number; the next press may then take it
                // again.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
            // Holding Left sends a KeyDown for each repeat, holding Space just the first.
            if (auto key = GameKey(e.key.keysym.sym); key && (!e.key.repeat || Repeats(*key)))
                events.KeyDown(*key);
            // Repeats are skipped, or a held F11 would keep switching back and forth.
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && windowState_)
                windowState_->ToggleFullscreen(window_);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    world.NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    world.NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    world.NotifyPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    // SDL also reports a restore when a maximised window returns to normal size;
                    // the flag keeps that from sending an unpause with no pause before it.
                    if (minimised_) world.NotifyPause(false);
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    UpdateScreenSize();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine::sdl
