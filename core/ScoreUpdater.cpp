/*
 * Counts currentValue up to toValue: Update advances it by the clock, and Complete cuts it short
 * without moving it. Both clear isUpdatingScore before onComplete runs, so a callback that calls
 * Complete does nothing.
 */
#include "core/ScoreUpdater.h"

#include <string>

#include "engine/Time.h"

ScoreUpdater::ScoreUpdater(int32_t from, int32_t to, Action progress, Action complete)
    : fromValue(from),
      toValue(to),
      currentValue(from),
      onProgress(std::move(progress)),
      onComplete(std::move(complete)),
      lastTimeSinceStartup(engine::Time::realtimeSinceStartup()) {}

int32_t ScoreUpdater::StepFor(int32_t d) {
    if (d < 30) return d;
    // The scaling picks the digit count: 50 becomes 500 and steps by 30, 1000 steps by 330, and
    // 2000000 becomes 200000 and steps by 33330.
    const int64_t b = d > 1000000 ? d / 10 : (d >= 100 ? d : static_cast<int64_t>(d) * 10);
    const size_t digits = std::to_string(b).size();
    // k - 2 threes followed by one zero: 30, 330, 3330, ...
    int32_t step = 0;
    for (size_t i = 0; i + 2 < digits; ++i)
        step = step * 10 + 3;
    return step * 10;
}

void ScoreUpdater::Update() {
    if (!isUpdatingScore) return;
    if (currentValue >= toValue) {
        isUpdatingScore = false;
        if (onComplete) onComplete(toValue);
        return;
    }
    const float now = engine::Time::realtimeSinceStartup();
    if (now - lastTimeSinceStartup < UpdateInterval) return;
    // Advancing by the interval instead of jumping to now lets a late update be caught up on later
    // ones.
    lastTimeSinceStartup += UpdateInterval;
    currentValue += StepFor(toValue - currentValue);
    if (onProgress) onProgress(currentValue);
}

void ScoreUpdater::Complete(bool callsCompletion) {
    if (!isUpdatingScore) return;
    isUpdatingScore = false;
    if (callsCompletion && onComplete) onComplete(toValue);
}
