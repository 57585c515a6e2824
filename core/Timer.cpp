/*
 * Passes tasks to engine::Routines with the host behaviour that owns them, and runs updaters as an
 * end-of-frame loop. Score animations are ordinary updaters on that same loop.
 */
#include "core/Timer.h"

// Of the scheduling calls, only this one returns the routine's handle.
engine::Routines::Handle Timer::Schedule(float delay, Task task, engine::Behaviour& behaviour) {
    return engine::Routines::After(behaviour, delay, std::move(task));
}

void Timer::ScheduleRealtime(float delay, Task task, engine::Behaviour& behaviour) {
    engine::Routines::AfterRealtime(behaviour, delay, std::move(task));
}

void Timer::ScheduleEndOfFrame(Task task, engine::Behaviour& behaviour) {
    engine::Routines::AtEndOfFrame(behaviour, std::move(task));
}

void Timer::ScheduleUpdater(std::shared_ptr<IUpdater> updater, engine::Behaviour& behaviour) {
    // The loop looks at IsCompleted first on every frame, so an early Complete ends it on the next
    // frame's end without another Update.
    engine::Routines::EachEndOfFrame(behaviour, [updater] {
        // Returning true ends the loop. The captured shared_ptr keeps the updater alive until
        // then, even if the caller lets go of its own.
        if (updater->IsCompleted()) return true;
        updater->Update();
        return false;
    });
}

std::shared_ptr<ScoreUpdater> Timer::ScheduleScoreUpdater(int32_t from, int32_t to,
                                                          ScoreUpdater::Action onProgress,
                                                          ScoreUpdater::Action onComplete,
                                                          engine::Behaviour& behaviour) {
    auto updater = std::make_shared<ScoreUpdater>(from, to, std::move(onProgress), std::move(onComplete));
    // The loop and the caller share one object, which is how the caller's Complete reaches the
    // running animation.
    ScheduleUpdater(updater, behaviour);
    return updater;
}
