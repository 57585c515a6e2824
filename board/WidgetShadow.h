#pragma once
// The landing preview: a faint copy of the dragged piece's blocks that the board puts on the cell
// the piece would take. It cannot be dragged. It collects its block images when it starts and fades
// them in and out; before that, showing and hiding do nothing.
#include <vector>

#include "board/WidgetBase.h"
#include "engine/Image.h"

class WidgetShadow : public WidgetBase {
  public:
    std::vector<engine::Ref<engine::Image>> childs;

    void HideSelf(float time);
    void ShowSelf(float time);
    void Move(engine::Vec2 target);
    void SetPosition(engine::GameObject& parent, engine::Vec2 position) override;
    void OnDrag(engine::PointerEventData& /*eventData*/) override {}
    void OnPointerDown(engine::PointerEventData& /*eventData*/) override {}
    bool Collected() const { return collected_; }

  protected:
    void Start() override;

  private:
    void FadeTo(float alpha, float time);
    bool collected_ = false;
};
