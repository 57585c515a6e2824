/*
 * Restarts the daily challenge when the date has changed; the challenge values are set before the
 * date, so a reset stopped between the two is still due at the next call.
 */
#include "core/DailyReset.h"

#include "core/Keys.h"
#include "engine/Device.h"

namespace Core {

bool DailyReset::Apply() {
    const engine::LocalDateTime today = engine::Clock::Now();
    if (Keys::Year.Get(today) == today.year && Keys::Month.Get(today) == today.month &&
        Keys::Day.Get(today) == today.day)
        return false;
    Keys::PlayLevelId.Set(Keys::NextLevelId.Get());
    Keys::ChallengeCount.Set(0);
    Keys::Year.Set(today.year);
    Keys::Month.Set(today.month);
    Keys::Day.Set(today.day);
    return true;
}

}  // namespace Core
