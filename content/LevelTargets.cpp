#include "content/LevelTargets.h"

#include <algorithm>

namespace content {

const std::vector<int32_t>& LevelTargets() {
    // Each target serves three levels: one step of the table is a change a player can feel, and
    // the bot's measurement tells it apart from chance.
    static const std::vector<int32_t> table = {// 1-15, grass (8 x 8)
                                               3, 3, 3, 5, 5, 5, 7, 7, 7, 9, 9, 9, 12, 12, 12,
                                               // 16-30, sand (10 x 10)
                                               28, 28, 28, 36, 36, 36, 44, 44, 44, 52, 52, 52, 60, 60, 60,
                                               // 31-45, ice (8 x 8)
                                               16, 16, 16, 19, 19, 19, 22, 22, 22, 25, 25, 25, 29, 29, 29,
                                               // 46-56, space (10 x 10)
                                               80, 80, 80, 90, 90, 90, 100, 100, 100, 115, 115};
    return table;
}

int32_t LevelTargetOf(int32_t level) {
    const std::vector<int32_t>& table = LevelTargets();
    const auto index =
        static_cast<size_t>(std::clamp<int32_t>(level, 1, static_cast<int32_t>(table.size())) - 1);
    return table[index];
}

}  // namespace content
