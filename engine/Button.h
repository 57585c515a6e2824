#pragma once
// A button: a click on its object calls the onClick listeners. While a finger holds it, its target
// graphic (the Graphic on the same object unless set) is tinted darker; a button that cannot be
// pressed is drawn greyed and half transparent. The looks go through the graphic's state tint, so
// they never fight with tweens of the graphic's colour.
//
// A button cannot be pressed when interactable is false or when an enabled CanvasGroup at or above
// it has interactable false; clicks made then are ignored (the press is still taken, so a disabled
// button does not pass touches to what lies under it).
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Graphic.h"
#include "engine/PointerEvents.h"

namespace engine {

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
    static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;

    bool interactable() const { return interactable_; }
    void interactable(bool on);
    // interactable, and no CanvasGroup above says otherwise.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return target_.Get(); }
    void targetGraphic(Graphic* g);

    bool isPressed() const { return pressed_; }
    // What a click does: the listeners, when the button can be pressed (the keyboard's Enter).
    void Press();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void ApplyLook();

    Ref<Graphic> target_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
