#include "content/LevelTargets.h"

namespace content {

// From 3 at level 1 to 14 at level 56, one more every five levels.
const std::vector<int32_t>& LevelTargets() {
    static const std::vector<int32_t> table = [] {
        std::vector<int32_t> targets;
        for (int32_t level = 1; level <= 56; ++level)
            targets.push_back(3 + (level - 1) / 5);
        return targets;
    }();
    return table;
}

}  // namespace content
