/*
 * Wraps stored numbers into the daily cycle with modulo arithmetic.
 */
#include "challenge/LevelSequence.h"

namespace Level {

int32_t LevelSequence::DailyLevelId(int32_t stored) {
    // Leaving early also keeps stored - 1 from overflowing at the smallest int32_t.
    if (stored < 1) return 1;
    return (stored - 1) % kDailyLevelCount + 1;
}

int32_t LevelSequence::FollowingLevelId(int32_t stored) {
    return DailyLevelId(stored) % kDailyLevelCount + 1;
}

}  // namespace Level
