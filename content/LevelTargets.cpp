#include "content/LevelTargets.h"

#include <algorithm>

namespace content {

const std::vector<int32_t>& LevelTargets() {
    static const std::vector<int32_t> table = {// 1-15, grass (8 x 8)
                                               4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11,
                                               // 16-30, sand (10 x 10)
                                               30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58,
                                               // 31-45, ice (8 x 8)
                                               18, 18, 19, 19, 20, 20, 21, 21, 22, 22, 23, 24, 25, 26, 27,
                                               // 46-56, space (10 x 10)
                                               80, 84, 88, 92, 96, 100, 104, 108, 112, 116, 120};
    return table;
}

int32_t LevelTargetOf(int32_t level) {
    const std::vector<int32_t>& table = LevelTargets();
    const auto index =
        static_cast<size_t>(std::clamp<int32_t>(level, 1, static_cast<int32_t>(table.size())) - 1);
    return table[index];
}

}  // namespace content
