#pragma once
// A horizontal slider: a value between minValue and maxValue, set by pressing or dragging across
// the slider's rectangle (left end: minValue, right end: maxValue). onValueChanged runs whenever
// the value actually changes, by hand or through value(v); SetValueWithoutNotify does not call it.
// The optional fill and handle objects follow the value: the fill stretches from the left edge to
// the value, the handle's anchor sits at it.
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/PointerEvents.h"

namespace engine {

class Slider : public Behaviour, public IPointerDownHandler, public IDragHandler {
  public:
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Sets both ends (swapped when given the wrong way round) and keeps the value inside them.
    void SetRange(float minValue, float maxValue);
    float value() const { return value_; }
    void value(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void normalizedValue(float t);

    bool interactable() const { return interactable_; }
    void interactable(bool on) { interactable_ = on; }

    void fillRect(GameObject* fill);
    void handleRect(GameObject* handle);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  private:
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
    bool interactable_ = true;
    Ref<GameObject> fill_, handle_;
};

}  // namespace engine
