#pragma once
// Choosing the 51 levels. Level 0, the guide, is the little house with four pieces and the least
// search effort found: every move forced. Levels 1-50 climb in bands of piece count (4 up to 8) and,
// within and across the bands, in the solver's search effort, so no level is easier than the one
// before it. Each daily level uses a different figure; a figure and piece count with no unique
// piece set only fill a place when nothing unique is left.
#include <cstdint>
#include <vector>

#include "PuzzleSearch.h"

// Entry N is level N.
std::vector<Puzzle> PlanLevels(uint64_t seed);
