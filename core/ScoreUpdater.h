#pragma once
// A counting animation from one integer to another, for score and coin labels that roll up instead
// of jumping. It steps at most once per update and at most every UpdateInterval of real time; the
// step size grows with the distance left (30, 330, 3330, ...), so big sums still finish quickly.
#include <cstdint>
#include <functional>

#include "core/IUpdater.h"

class ScoreUpdater : public IUpdater {
  public:
    using Action = std::function<void(int32_t)>;
    static constexpr float UpdateInterval = 0.0333f;

    ScoreUpdater(int32_t from, int32_t to, Action onProgress, Action onComplete);

    bool IsCompleted() const override { return !isUpdatingScore; }
    void Update() override;
    void Complete(bool callsCompletion) override;

    // The step for a remaining distance d (d itself below 30).
    static int32_t StepFor(int32_t remaining);

    int32_t fromValue;
    int32_t toValue;
    int32_t currentValue;
    Action onProgress;
    Action onComplete;
    bool isUpdatingScore = true;
    float lastTimeSinceStartup;
};
