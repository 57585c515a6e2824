#pragma once
// What the renderer draws: a graphic has a colour (tint and opacity) and may take touches. Image
// and Text derive from it. Opacity multiplies down through CanvasGroups and the colour's alpha.
// The state tint is a second colour, owned by the control the graphic belongs to (a button's
// pressed and disabled looks), multiplied in when drawing; it is kept apart from color so that a
// tween of the colour and a pressed look never overwrite each other.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Graphic : public Behaviour {
  public:
    Graphic() : Behaviour(DrawRole::Graphic) {}

    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void alpha(float a) { color_.a = a; }

    // Whether the event system may pick this graphic under a pointer.
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool on) { raycastTarget_ = on; }

    Color stateTint() const { return stateTint_; }
    void stateTint(Color c) { stateTint_ = c; }
    // What is drawn: the colour times the state tint, channel by channel.
    Color drawnColor() const {
        return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
                color_.a * stateTint_.a};
    }

  private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Color stateTint_ = Color::White();
};

}  // namespace engine
