#pragma once
// The daily sequence of challenge levels, 1 to 50 in a cycle. The stored "PlayLevelId" and
// "NextLevelId" may hold anything (an old version, a hand-edited settings file), so every use goes
// through DailyLevelId: a value below 1 becomes 1, one above 50 wraps around the cycle (51 is 1,
// 100 is 50), and the game never asks for a level file that does not exist.
#include <cstdint>

namespace Level {

inline constexpr int32_t kGuideLevelId = 0;
inline constexpr int32_t kDailyLevelCount = 50;

class LevelSequence {
  public:
    static int32_t DailyLevelId(int32_t stored);
    // The level after this one in the cycle: 50 is followed by 1.
    static int32_t FollowingLevelId(int32_t stored);
};

}  // namespace Level
