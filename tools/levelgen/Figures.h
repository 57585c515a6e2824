#pragma once
// The silhouettes the challenge levels are cut from, drawn by hand so that every figure is a shape a
// player recognises (hearts, houses, arrows, letters, animals, stairs). In the drawings '#' is a cell
// the pieces fill, 'o' a fixed block (used only for eyes and windows, always inside the figure) and
// '.' lies outside. Each drawing is its own bounding box, at most 8 x 8.
#include <string>
#include <vector>

#include "challenge/Level.h"

struct Figure {
    std::string name;
    std::vector<std::string> rows;
};

const std::vector<Figure>& AllFigures();

// The figure as the level file's cell codes.
Level::IntRows BoardOf(const Figure& figure);

// The name of the figure the guide level is cut from.
inline constexpr const char* kGuideFigure = "little house";
