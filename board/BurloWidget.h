#pragma once
// The arcade piece waiting in a tray slot. Dragged, it asks the board for the landing preview at
// every move; let go, it asks the board to take it and otherwise slides back to its slot.
#include <cstdint>

#include "board/WidgetBase.h"

class BurloWidget : public WidgetBase {
  public:
    int32_t posIndex = 0;  // tray slot: 0 left, 1 middle, 2 right

    void DownCallBack() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Shrinks away (0.3 s, back ease-in), then the piece is destroyed.
    void ScaleAndRemove();
    void Remove();

    void OnApplicationPause(bool /*paused*/) override { DestroyShadow(); }
    void OnApplicationFocus(bool /*focused*/) override { DestroyShadow(); }
};
