#pragma once
// The four board themes: each one is a kind of wood for the blocks, a wood for the board and its
// empty cells, the colours of its heart and crown marks and the palette of its backdrop. Everything
// else in the art is shared, which keeps the four scenes one family.
#include <array>
#include <string>

#include "tools/artgen/Image.h"
#include "tools/artgen/Wood.h"

namespace artgen {

enum class Backdrop { Meadow, Dunes, Glacier, Space };

struct Theme {
    std::string name;  // as in the resource paths: "Grass", "Sand", "Ice", "Space"
    WoodStyle block;
    WoodStyle board;
    WoodStyle cell;
    Colour heart;
    Colour crown;
    Backdrop backdrop;
    Colour skyTop, skyBottom, far, near;  // backdrop layers, top to bottom
};

const std::array<Theme, 4>& Themes();

}  // namespace artgen
