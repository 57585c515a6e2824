#pragma once
// Opacity for a whole subtree: every graphic under it is drawn with its alpha multiplied by this
// group's alpha (and by any groups above). A group can also stop its subtree from taking touches.
#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
  public:
    CanvasGroup() : Behaviour(DrawRole::CanvasGroup) {}

    float alpha() const { return alpha_; }
    void alpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void blocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool interactable() const { return interactable_; }
    void interactable(bool on) { interactable_ = on; }

  private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace engine
