#pragma once
// Delayed tasks and per-frame updaters, owned by a host behaviour: a task is dropped, never run,
// when its host is destroyed or deactivated first. Nothing runs inside the scheduling call, not even
// with a delay of 0.
#include <functional>
#include <memory>

#include "core/ScoreUpdater.h"
#include "engine/Component.h"
#include "engine/Routines.h"

class Timer {
  public:
    using Task = std::function<void()>;

    // After `delay` seconds of game time (slowed or stopped by the time scale).
    static engine::Routines::Handle Schedule(float delay, Task task, engine::Behaviour& behaviour);
    // After `delay` seconds of real time, whatever the time scale.
    static void ScheduleRealtime(float delay, Task task, engine::Behaviour& behaviour);
    // At the end of the current frame, after everything has been drawn.
    static void ScheduleEndOfFrame(Task task, engine::Behaviour& behaviour);
    // A counting animation stepped at the end of each frame until it completes; the caller may
    // Complete it early.
    static std::shared_ptr<ScoreUpdater> ScheduleScoreUpdater(int32_t from, int32_t to,
                                                              ScoreUpdater::Action onProgress,
                                                              ScoreUpdater::Action onComplete,
                                                              engine::Behaviour& behaviour);
    // Drives any updater the same way.
    static void ScheduleUpdater(std::shared_ptr<IUpdater> updater, engine::Behaviour& behaviour);
};
