#pragma once
// The process-wide table of level targets: how many heart blocks and how many crown blocks level i
// asks to break, at index i - 1, for the 56 levels of the map. The values rise through the levels;
// they are a first table, to be tuned by playing.
#include <cstdint>
#include <vector>

namespace content {

const std::vector<int32_t>& LevelTargets();

}  // namespace content
