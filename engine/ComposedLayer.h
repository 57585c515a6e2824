#pragma once
// Marks a part of the picture that seldom changes — a board's panel and its empty cells — so that a
// renderer may compose it once into one picture and draw that picture instead of every piece, moved
// along with its objects. The part is every graphic of the marked object's subtree; marked subtrees
// that follow one another in drawing order, with nothing drawn between them, make one part (a board's
// cells live under another object than its panel). Marking only changes how the picture is made, never
// what it shows: a renderer that composes must draw the same pixels as the pieces would, and one
// that does not draws the pieces. Keep what moves or changes every frame out of it: each change makes
// the composed picture again.
#include "engine/Component.h"

namespace engine {

class ComposedLayer : public Behaviour {
  public:
    ComposedLayer() : Behaviour(DrawRole::ComposedLayer) {}
};

}  // namespace engine
