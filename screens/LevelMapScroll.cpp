#include "screens/LevelMapScroll.h"

#include <algorithm>
#include <cmath>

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
    lowest_ = rest - top;
    highest_ = rest - bottom;
}

void LevelMapScroll::Update() {
    if (dragging_ && !engine::EventSystem::Current().IsPointerDown(finger_)) dragging_ = false;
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
