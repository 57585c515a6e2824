#pragma once
// The process-wide table of level targets: how many heart blocks and how many crown blocks level i
// asks to break, at index i - 1, for the 56 levels of the map. Measured with the bot playing each
// level headless (`--autoplay G --level N`): within a theme the target rises in steps of three levels,
// so the win rate falls from about nine in ten at level 1 to about one in three at level 56. The
// 10 x 10 boards (sand, space) are far easier than the 8 x 8 ones, hence their larger targets. The home
// screen's map, the direct start `--level N` and the win dialog's next level all read this one table.
#include <cstdint>
#include <vector>

namespace content {

const std::vector<int32_t>& LevelTargets();

// The target of a level of the map; levels outside 1-56 take the nearest end of the table.
int32_t LevelTargetOf(int32_t level);

}  // namespace content
