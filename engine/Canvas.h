#pragma once
// A drawing layer. The subtree under a Canvas is drawn as one layer; layers are drawn by sort order
// (lower first; equal orders in tree order) and hit-tested in the reverse order. The screen's root
// surface is a Canvas on the object named "Canvas"; dialogs bring their own with a higher order.
#include "engine/Component.h"

namespace engine {

class Canvas : public Behaviour {
  public:
    Canvas() : Behaviour(DrawRole::Canvas) {}

    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order) { sortingOrder_ = order; }

  private:
    int sortingOrder_ = 0;
};

}  // namespace engine
