#pragma once
// Keyboard focus over the buttons of whatever screen or dialog is up: Tab goes to the next button
// in reading order (top to bottom, left to right), the arrows to the nearest button that way, Enter
// or Space press the focused one. A ring is drawn around it while the keyboard is in use; a press of
// the mouse or a finger hides it until the next navigation key.
//
// It works from what a player can reach, so no screen needs to register anything: the buttons are
// every active, interactable Button that a click at its centre would press. A dialog's dimmer thus
// hides the buttons under it, and the focus comes back to them when the dialog goes. A button that
// stops being reachable loses the focus; the next key starts again from the first button.
//
// The event system offers it the keys no IKeyHandler took. The ring is drawn last of all
// (DrawList), in the focused button's own space, with the sprite set by ringSprite (sliced) or, with
// none, as four bars.
#include <string>
#include <vector>

#include "engine/Keys.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace engine {

class Button;
class EventSystem;

class FocusNavigator {
  public:
    explicit FocusNavigator(const EventSystem& events) : events_(events) {}

    // True when the key moved the focus or pressed a button.
    bool OnKey(Key key);
    // The mouse or a finger came down: the ring goes until the keyboard is used again.
    void PointerPressed() { visible_ = false; }

    // The focused button while the ring shows, or nullptr.
    Button* focused() const;

    // Where the ring goes: the focused button's space and its rectangle widened by the ring's margin.
    struct Ring {
        Affine world;
        Rect rect;
    };
    bool RingNow(Ring& ring) const;

    const std::string& ringSprite() const { return ringSprite_; }
    void ringSprite(std::string path) { ringSprite_ = std::move(path); }
    static constexpr float kRingMargin = 14;
    static constexpr float kRingWidth = 8;  // the bars' width without a sprite
    static constexpr Color kRingColor{1.0f, 0.86f, 0.35f, 1.0f};

  private:
    std::vector<Button*> Buttons() const;
    bool Reachable(const Button& button) const;
    Button* Step(const std::vector<Button*>& buttons, Vec2 direction) const;

    const EventSystem& events_;
    Ref<Button> focus_;
    bool visible_ = false;
    std::string ringSprite_;
};

}  // namespace engine
