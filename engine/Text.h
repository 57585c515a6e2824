#pragma once
// A line (or a few lines) of text drawn inside the object's rectangle with the game's font.
// Texts do not take touches unless asked to.
#include <string>

#include "engine/Graphic.h"

namespace engine {

class Text : public Graphic {
  public:
    enum class Align { Left, Center, Right };
    enum class Style { Regular, Bold };

    Text() { raycastTarget(false); }

    const std::string& text() const { return text_; }
    void text(std::string t) { text_ = std::move(t); }
    float fontSize() const { return fontSize_; }  // layout units
    void fontSize(float size) { fontSize_ = size; }
    Align alignment() const { return align_; }
    void alignment(Align a) { align_ = a; }
    Style style() const { return style_; }
    void style(Style s) { style_ = s; }
    // An outline (drawn behind the text) helps light text read on busy wood.
    Color outlineColor() const { return outline_; }
    void outlineColor(Color c) { outline_ = c; }
    float outlineWidth() const { return outlineWidth_; }
    void outlineWidth(float w) { outlineWidth_ = w; }

  private:
    std::string text_;
    float fontSize_ = 48;
    Align align_ = Align::Center;
    Style style_ = Style::Bold;
    Color outline_{0, 0, 0, 0};
    float outlineWidth_ = 0;
};

}  // namespace engine
