#pragma once
// The rules every level file keeps, checked on the plain record: a rectangular board of at most
// 8 x 8, 4 to 8 catalogue pieces, each piece's solution cell inside the grid, the pieces at their
// solution places covering every empty figure cell exactly once, and fixed cells (-1) only inside
// the figure, never on its outline. A level that passes can be built, played and hinted.
#include <optional>
#include <string>

#include "challenge/Level.h"

namespace Level {

// The first broken rule, said so that a level designer can fix it ("row 3 has 6 cells, expected 5";
// rows, columns and pieces are counted from 0, as the file's arrays are), or nullopt when the level
// keeps them all.
std::optional<std::string> FindLevelProblem(const Level& level);

}  // namespace Level
