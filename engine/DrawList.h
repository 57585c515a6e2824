#pragma once
// What one frame shows, as a flat list of commands in drawing order, in layout units. The engine
// builds it from the object tree (canvases by sort order, then tree order; opacity multiplied down
// through CanvasGroups; inactive and fully transparent things skipped), so drawing order and
// hit-testing order come from one place. A backend only turns commands into pixels.
#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace engine {

class World;

struct DrawCommand {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    Affine world;      // the graphic's own space to layout space
    Rect rect;         // the area to fill, in the graphic's own space
    Color color;       // tint, with the opacity of every group above already multiplied in
    const Sprite* sprite = nullptr;  // Sprite: nullptr draws a plain rectangle of the colour
    Image::Type imageType = Image::Type::Simple;
    Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    // Text: the string lives in its Text component for the length of the frame.
    std::string_view text;
    float fontSize = 0;
    Text::Align align = Text::Align::Center;
    Text::Style style = Text::Style::Bold;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
};

class DrawList {
public:
    // Rebuilds the list from the world's persistent and active scenes.
    void Build(World& world);
    const std::vector<DrawCommand>& commands() const { return commands_; }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
