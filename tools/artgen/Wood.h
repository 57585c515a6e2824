#pragma once
// Procedural wood: growth rings of a log cut lengthwise (long, slowly wandering stripes), fine fibres
// along the grain and the odd darker streak. Positions are in layout units, so a block drawn at any
// pixel size shows the same grain.
#include <cstdint>

#include "tools/artgen/Image.h"
#include "tools/artgen/Shapes.h"

namespace artgen {

struct WoodStyle {
    Colour light;           // early wood
    Colour dark;            // late wood, the ring lines
    float ringSpacing = 9;  // layout units between rings across the grain
    float figure = 1;       // how much the rings wander (0 = straight planks)
    float fibres = 0.25f;   // strength of the fine lengthwise fibres
};

// The wood colour at p. `seed` picks the board; `alongY` turns the grain to run vertically.
Colour WoodAt(const WoodStyle& style, Vec2 p, uint32_t seed, bool alongY = false);

}  // namespace artgen
