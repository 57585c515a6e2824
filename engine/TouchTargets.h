#pragma once
// The graphics that can take a touch, in drawing order: the layers and rules of DrawList::Walk
// (canvases by sort order, equal orders in tree order, the active scene before the persistent one;
// a disabled Canvas hides its subtree; a CanvasGroup that lets touches through lets its whole
// subtree's through; raycastTarget off takes a graphic out). Hit-testing runs on every press and
// release; this walk places nothing (the drawing walk computes every object's world matrix) and
// the test asks only the graphics from the top down until one is hit.
#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace engine {

class World;
class GameObject;
class Graphic;

class TouchTargets {
  public:
    // Collects the world's targets as they are now; the storage of the last collection is reused.
    void Collect(World& world);
    // The topmost collected target whose rectangle holds the screen point, or nullptr.
    Graphic* TopmostAt(Vec2 screen) const;

  private:
    struct Layer {
        int sortingOrder = 0;
        std::vector<Graphic*> targets;
    };
    struct Inherited {
        size_t layer = 0;
        bool blocks = true;
    };

    void VisitRoots(GameObject& holder);
    void Visit(GameObject& object, Inherited from);

    std::vector<Layer> layers_;  // [0, used_) hold this collection; layer 0: under no Canvas
    size_t used_ = 0;
    std::vector<size_t> order_;  // layer indices, bottom first
};

}  // namespace engine
