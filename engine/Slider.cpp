/*
 * Keeps a value inside a range and mirrors it in the anchors of the optional fill and handle.
 * Pointer input becomes a fraction of the slider's width, then a value, and every value change
 * passes through Set, which clamps, redraws and notifies.
 */
#include "engine/Slider.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    min_ = std::min(minValue, maxValue);
    max_ = std::max(minValue, maxValue);
    // Setting the same value again clamps it to the new range and redraws, since its fraction may
    // have changed: 5 in a new range of 0 to 3 becomes 3 and is reported.
    Set(value_, true);
}

void Slider::value(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // A range of zero width gives 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}
void Slider::normalizedValue(float t) {
    Set(min_ + (max_ - min_) * t, true);
}

void Slider::Set(float v, bool notify) {
    v = std::clamp(v, min_, max_);
    // Compared after clamping, so dragging further past an end does not notify again.
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::fillRect(GameObject* fill) {
    fill_ = fill;
    UpdateVisuals();
}
void Slider::handleRect(GameObject* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}
void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!interactable_) return;
    Vec2 local;
    if (!rectTransform().ScreenPointToLocalPoint(eventData.position, local)) return;
    const Rect r = rectTransform().rect();
    const float width = r.size().x;
    if (width <= 0) return;
    // With r.min.x at -50 and width 200, local.x 100 gives 0.75.
    normalizedValue(std::clamp((local.x - r.min.x) / width, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (GameObject* fill = fill_.Get()) {
        RectTransform& rt = fill->rectTransform();
        rt.anchorMin({0, 0});
        rt.anchorMax({t, 1});
        rt.sizeDelta({0, 0});
        rt.anchoredPosition({0, 0});
    }
    if (GameObject* handle = handle_.Get()) {
        RectTransform& rt = handle->rectTransform();
        rt.anchor({t, 0.5f});
        rt.anchoredPosition({0, 0});
    }
}

}  // namespace engine
