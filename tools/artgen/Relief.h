#pragma once
// Paints a shape as a lit surface: a base colour (usually wood) inside the shape, a bevel along its
// edge lit from the top left, a thin dark rim, and antialiasing from the signed distance. A positive
// height makes a raised face (blocks, frames), a negative one a recess (empty cells).
#include <functional>

#include "tools/artgen/Image.h"
#include "tools/artgen/Shapes.h"

namespace artgen {

// Maps pixels to layout units: pixel (x, y) covers the point origin + (x + 0.5, y + 0.5) * unitsPerPixel.
struct View {
    float unitsPerPixel = 1;
    Vec2 origin{};
    Vec2 Point(int x, int y) const {
        return {origin.x + (x + 0.5f) * unitsPerPixel, origin.y + (y + 0.5f) * unitsPerPixel};
    }
};

// A picture `units` wide and high (in layout units) drawn at `pixels` per side.
View SquareView(float units, int pixels);

struct Surface {
    std::function<Colour(Vec2)> colour;
    float bevel = 8;      // width of the sloped edge, layout units
    float height = 0.5f;  // strength of the bevel's light and shade; negative for a recess
    float rim = 0.35f;    // darkness of the outline
    float sheen = 0.08f;  // top-to-bottom brightening of the flat face
};

void PaintRelief(Image& image, const View& view, const Shape& shape, const Surface& surface);

// A soft shadow of `shape`: filled with `colour`, then blurred by `blur` layout units.
void PaintShadow(Image& image, const View& view, const Shape& shape, Colour colour, float blur);

}  // namespace artgen
