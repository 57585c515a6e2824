#pragma once
// Choosing the 51 levels. Level 0, the guide, is the little house cut into four different pieces
// with the least search effort found. Levels 1-50 climb in bands of piece count (4 up to 8): the
// figures are handed to the bands smallest first, so figures grow with the levels, each daily level
// has a figure of its own, and within and across the bands the solver's search effort never falls
// from one level to the next while following a curve that rises evenly on a log scale.
#include <cstdint>
#include <vector>

#include "PuzzleSearch.h"

// Entry N is level N.
std::vector<Puzzle> PlanLevels(uint64_t seed);
