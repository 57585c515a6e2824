#pragma once
// A sprite drawn over the object's rectangle, tinted by its colour. Without a sprite it is a plain
// rectangle of its colour. Sliced sprites keep their borders at their size and stretch the middle.
#include "engine/Graphic.h"
#include "engine/Resources.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    const Sprite* sprite() const { return sprite_; }
    void sprite(const Sprite* s) { sprite_ = s; }
    Type type() const { return type_; }
    void type(Type t) { type_ = t; }
    // Filled images show only fillAmount (0-1) of the sprite, from the left or the bottom.
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float f) { fillAmount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
    FillMethod fillMethod() const { return fillMethod_; }
    void fillMethod(FillMethod m) { fillMethod_ = m; }
    // Keep the sprite's aspect inside the rectangle instead of stretching it.
    bool preserveAspect() const { return preserveAspect_; }
    void preserveAspect(bool on) { preserveAspect_ = on; }

  private:
    const Sprite* sprite_ = nullptr;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    bool preserveAspect_ = false;
};

}  // namespace engine
