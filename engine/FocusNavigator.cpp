/*
 * Moves keyboard focus by rebuilding the list of reachable buttons, in reading order, for each key
 * it handles. OnKey either shows the ring, presses the focused button, or picks another through
 * the list order or Step. The remembered button and the visible flag are separate state: hiding
 * the ring does not forget the button. focused() and RingNow test reachability again when asked,
 * so they do not depend on a key having come first.
 */
#include "engine/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/WorldState.h"

namespace engine {
namespace {

// Buttons whose centres lie this close in height read as one row.
constexpr float kRowTolerance = 40;

Vec2 CentreOf(const Button& button) {
    const RectTransform& rect = button.rectTransform();
    return rect.TransformPoint(rect.rect().center());
}

bool ReadsBefore(const Button* a, const Button* b) {
    const Vec2 pa = CentreOf(*a), pb = CentreOf(*b);
    if (std::fabs(pa.y - pb.y) > kRowTolerance) return pa.y > pb.y;  // y is up: higher comes first
    return pa.x < pb.x;
}

}  // namespace

// The cheap state tests come before the hit test. The target must be this very button, so one
// covered at its centre by another click handler is out, while a graphic inside the button that
// passes its clicks up to it does no harm.
bool FocusNavigator::Reachable(const Button& button) const {
    if (!button.isActiveAndEnabled() || !button.IsInteractable()) return false;
    return events_.ClickTargetAt(Screen::ToScreen(CentreOf(button))) == &button;
}

std::vector<Button*> FocusNavigator::Buttons() const {
    World::State& s = World::Current().state();
    std::vector<Component*> live;
    Lifecycle::CollectLive(s.active->holder(), live);
    Lifecycle::CollectLive(s.persistent->holder(), live);
    std::vector<Button*> buttons;
    for (Component* c : live)
        if (auto* button = dynamic_cast<Button*>(c); button && Reachable(*button)) buttons.push_back(button);
    std::sort(buttons.begin(), buttons.end(), ReadsBefore);
    return buttons;
}

// A button that is out of reach gives nullptr but stays in focus_, so the ring returns by itself
// if the button becomes reachable again before another key moves the focus.
Button* FocusNavigator::focused() const {
    Button* button = focus_.Get();
    return visible_ && button && Reachable(*button) ? button : nullptr;
}

// Needs a live focus_, which OnKey makes sure of, and a direction of length 1. Going right, a
// button at offset (100, 0) scores 100, while a nearer one at (60, 50) scores 60 + 2 * 50 = 160
// and loses. Equal scores keep the one earlier in reading order.
Button* FocusNavigator::Step(const std::vector<Button*>& buttons, Vec2 direction) const {
    const Vec2 from = CentreOf(*focus_);
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : buttons) {
        if (b == focus_.Get()) continue;
        const Vec2 d = CentreOf(*b) - from;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        if (along <= 1 || across > along) continue;  // not within 45 degrees of that way
        // Straight ahead wins over a nearer button far to the side.
        const float score = along + across * 2;
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    return best;
}

bool FocusNavigator::OnKey(Key key) {
    Vec2 direction;
    switch (key) {
        case Key::Left:
            direction = {-1, 0};
            break;
        case Key::Right:
            direction = {1, 0};
            break;
        case Key::Up:
            direction = {0, 1};
            break;
        case Key::Down:
            direction = {0, -1};
            break;
        case Key::Tab:
        case Key::Enter:
        case Key::Space:
            break;
        default:
            return false;
    }
    const std::vector<Button*> buttons = Buttons();
    // With nothing to focus the key is reported as unused.
    if (buttons.empty()) return false;
    // The first key after the mouse, or after the focused button went away, only shows the ring.
    Button* current = focus_.Get();
    if (!visible_ || !current || std::find(buttons.begin(), buttons.end(), current) == buttons.end()) {
        // A remembered button that is still in the list keeps the focus; otherwise it starts at
        // the first one. Either way the key is spent, so Enter with the ring hidden presses
        // nothing.
        if (!current || std::find(buttons.begin(), buttons.end(), current) == buttons.end())
            focus_ = buttons.front();
        visible_ = true;
        return true;
    }
    if (key == Key::Enter || key == Key::Space) {
        current->Press();
        return true;
    }
    if (key == Key::Tab) {
        const auto at = std::find(buttons.begin(), buttons.end(), current);
        // The membership test above guarantees that at is a real position; after the last button
        // Tab wraps to the first.
        focus_ = (at + 1 == buttons.end()) ? buttons.front() : *(at + 1);
        return true;
    }
    // With no button that way the focus stays put, and the key still counts as used.
    if (Button* next = Step(buttons, direction)) focus_ = next;
    return true;
}

bool FocusNavigator::RingNow(Ring& ring) const {
    const Button* button = focused();
    if (!button) return false;
    const RectTransform& rect = button->rectTransform();
    ring.world = rect.WorldMatrix();
    // The margin stays the same on screen whatever the button's own scale.
    const Vec2 scale = rect.lossyScale();
    // The rectangle is in the button's own units, so the margin is divided by the scale: at 0.5 it
    // becomes 28. The floor of 0.05 keeps a button shrunk to nothing from dividing by zero, and
    // fabs keeps a mirrored one widening outwards.
    const float mx = kRingMargin / std::max(0.05f, std::fabs(scale.x));
    const float my = kRingMargin / std::max(0.05f, std::fabs(scale.y));
    ring.rect = rect.rect();
    ring.rect.min = ring.rect.min - Vec2{mx, my};
    ring.rect.max = ring.rect.max + Vec2{mx, my};
    return true;
}

}  // namespace engine
