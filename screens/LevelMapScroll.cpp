#include "screens/LevelMapScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Screen.h"

// The content at rest holds its buttons where the scene placed them; bringing the top button to the
// middle moves it down by that button's height, the bottom one up by its depth.
void LevelMapScroll::Start() {
    if (!content) return;
    const float rest = content->rectTransform().position().y;
    float top = rest, bottom = rest;
    for (const auto& child : content->children()) {
        const float y = child->rectTransform().position().y;
        top = std::max(top, y);
        bottom = std::min(bottom, y);
    }
    rest_ = rest;
    lowest_ = rest - top;
    highest_ = rest - bottom;
}

void LevelMapScroll::Update() {
    if (dragging_ && !engine::EventSystem::Current().IsPointerDown(finger_)) dragging_ = false;
    if (!dragging_) FollowFocus();
}

void LevelMapScroll::FollowFocus() {
    if (!content) return;
    engine::Button* focused = engine::EventSystem::Current().focus().focused();
    if (!focused || focused->gameObject()->parent() != content.Get()) return;
    const float y = focused->gameObject()->rectTransform().position().y;
    float needed = 0;
    if (y > kFocusTop) needed = kFocusTop - y;
    if (y < kFocusBottom) needed = kFocusBottom - y;
    if (needed == 0) return;
    // Never below where the scene put it: above level 1 there is nothing to bring into view.
    engine::RectTransform& map = content->rectTransform();
    const engine::Vec2 at = map.position();
    const float target = std::clamp(at.y + needed, rest_, std::max(rest_, highest_));
    // At once, not gliding: on its way the button would pass under the header and lose the focus.
    if (target == at.y) return;
    if (home) home->IsGo = false;
    map.position({at.x, target});
}

void LevelMapScroll::OnDrag(engine::PointerEventData& eventData) {
    const engine::Vec2 at = engine::Screen::ToLayout(eventData.position);
    if (!dragging_) {
        const engine::Vec2 moved = at - engine::Screen::ToLayout(eventData.pressPosition);
        if (std::hypot(moved.x, moved.y) < kTapSlop) return;
        dragging_ = true;
        finger_ = eventData.pointerId;
        engine::EventSystem::Current().CancelClick(eventData.pointerId);
        MoveBy(moved.y);  // the whole way from the press, so the map stays under the finger
        return;
    }
    MoveBy(at.y - engine::Screen::ToLayout(eventData.position - eventData.delta).y);
}

// A notch away from the player scrolls up the map, toward its first levels.
void LevelMapScroll::OnScroll(engine::PointerEventData& eventData) {
    MoveBy(-eventData.scrollDelta * kWheelStep);
}

void LevelMapScroll::MoveBy(float dy) {
    if (!content) return;
    if (home) home->IsGo = false;
    engine::RectTransform& map = content->rectTransform();
    const engine::Vec2 at = map.position();
    map.position({at.x, std::clamp(at.y + dy, lowest_, highest_)});
}
