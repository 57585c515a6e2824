/*
 * Turns pointer events into onClick calls and keeps the target graphic's tint in step with the
 * button's state. Presses, releases and setters finish in ApplyLook, which picks the tint afresh
 * but does nothing while the component is inactive; OnDisable therefore sets the graphic back to
 * white itself.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"

namespace engine {

void Button::OnEnable() {
    ApplyLook();
}

void Button::OnDisable() {
    pressed_ = false;
    if (Graphic* g = target_.Get()) g->stateTint(Color::White());
}

// A CanvasGroup above may change at any time; the look follows it once a frame.
void Button::LateUpdate() {
    ApplyLook();
}

void Button::interactable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyLook();
}

bool Button::IsInteractable() const {
    if (!interactable_) return false;
    // The walk starts at the button's own object, and a single enabled group that refuses is
    // enough: a group higher up cannot allow it again. The drawRole test is what makes the
    // static_cast valid.
    for (const GameObject* o = gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (c->drawRole() == DrawRole::CanvasGroup && c->isActiveAndEnabled() &&
                !static_cast<const CanvasGroup*>(c.get())->interactable())
                return false;
    return true;
}

void Button::targetGraphic(Graphic* g) {
    // The graphic being let go would otherwise keep its pressed or disabled tint, since ApplyLook
    // only reaches the current target.
    if (Graphic* old = target_.Get(); old && old != g) old->stateTint(Color::White());
    target_ = g;
    ApplyLook();
}

void Button::OnPointerDown(PointerEventData& /*eventData*/) {
    pressed_ = IsInteractable();
    ApplyLook();
}

void Button::OnPointerUp(PointerEventData& /*eventData*/) {
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::ApplyLook() {
    if (!isActiveAndEnabled()) return;
    // Found late, so a graphic added after the button still gets the looks.
    if (!target_) target_ = gameObject()->GetComponent<Graphic>();
    Graphic* g = target_.Get();
    if (!g) return;
    if (!IsInteractable())
        g->stateTint(kDisabledTint);
    else
        g->stateTint(pressed_ ? kPressedTint : Color::White());
}

}  // namespace engine
