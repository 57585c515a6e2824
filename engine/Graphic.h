#pragma once
// What the renderer draws: a graphic has a colour (tint and opacity) and may take touches. Image
// and Text derive from it. Opacity multiplies down through CanvasGroups and the colour's alpha.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void alpha(float a) { color_.a = a; }

    // Whether the event system may pick this graphic under a pointer.
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool on) { raycastTarget_ = on; }

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
