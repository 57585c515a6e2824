#pragma once
// A plain ASCII picture of a level for a designer's eye: the figure ('#' to fill, 'o' fixed block,
// '.' outside) and beside it the solution, each piece drawn with its own letter A-H in tray order.
#include <string>

#include "challenge/Level.h"

std::string LevelPreview(const Level::Level& level);
