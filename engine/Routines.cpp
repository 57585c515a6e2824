/*
 * Keeps every routine as an entry in the world state and resumes the due ones in RunRoutines,
 * which serves either the end-of-frame kinds or the other kinds in one call. Add stamps an entry
 * with its host's epoch, a start time and the first frame it may run in. Finishing, stopping or
 * losing the host only marks an entry dead; the erasing waits for the end of a walk, so indices
 * hold while tasks add or stop routines.
 */
#include "engine/Routines.h"

#include "engine/GameObject.h"
#include "engine/WorldState.h"

namespace engine {

namespace {
using Kind = RoutineEntry::Kind;

// The first frame whose end-of-frame phase may run a routine scheduled now.
int EndOfFrameTarget(const World::State& s) {
    // Scheduled in frame 10 before its end phase, a routine may run at the end of frame 10;
    // scheduled in that phase, in cleanup or between frames, it waits for frame 11.
    const bool frameRunning = s.phase != FramePhase::Between;
    const bool endPassed = s.phase == FramePhase::EndOfFrame || s.phase == FramePhase::Cleanup;
    return frameRunning && !endPassed ? s.frameCount : s.frameCount + 1;
}

Routines::Handle Add(Behaviour& host, Kind kind, float delay, Routines::Task task, Routines::Step step) {
    auto& s = CurrentState();
    RoutineEntry entry;
    entry.id = s.nextRoutineId++;
    entry.kind = kind;
    entry.host = Ref<Behaviour>(&host);
    entry.epoch = host.routineEpoch();
    // The start must come from the same clock that RunRoutines later compares it with, or the wait
    // would be wrong once the time scale has differed from 1.
    entry.start = kind == Kind::RealDelay ? s.unscaledTime : s.time;
    entry.delay = delay;
    entry.firstFrame =
        (kind == Kind::EndOfFrame || kind == Kind::EachEndOfFrame) ? EndOfFrameTarget(s) : s.frameCount + 1;
    entry.task = std::move(task);
    entry.step = std::move(step);
    // A host that is not in the active hierarchy cannot own a routine.
    if (!host.gameObject() || !host.gameObject()->activeInHierarchy()) entry.dead = true;
    // An entry that is already dead is stored as well, so the caller still gets a handle, for
    // which IsRunning answers false.
    s.routines.push_back(std::move(entry));
    return {s.routines.back().id};
}

// The epoch must still be the one stamped by Add, so a host can disown its earlier routines at
// once by changing it.
bool HostHolds(const RoutineEntry& e) {
    const Behaviour* host = e.host.Get();
    return host && host->routineEpoch() == e.epoch && host->gameObject() &&
           host->gameObject()->activeInHierarchy() && !host->gameObject()->destroyPending();
}
}  // namespace

Routines::Handle Routines::After(Behaviour& host, float seconds, Task task) {
    return Add(host, Kind::GameDelay, seconds, std::move(task), nullptr);
}
Routines::Handle Routines::AfterRealtime(Behaviour& host, float seconds, Task task) {
    return Add(host, Kind::RealDelay, seconds, std::move(task), nullptr);
}
Routines::Handle Routines::AtEndOfFrame(Behaviour& host, Task task) {
    return Add(host, Kind::EndOfFrame, 0, std::move(task), nullptr);
}
Routines::Handle Routines::EachEndOfFrame(Behaviour& host, Step step) {
    return Add(host, Kind::EachEndOfFrame, 0, nullptr, std::move(step));
}
Routines::Handle Routines::EachFrame(Behaviour& host, Step step) {
    return Add(host, Kind::EachFrame, 0, nullptr, std::move(step));
}

void Routines::Stop(Handle handle) {
    for (auto& e : CurrentState().routines)
        if (e.id == handle.id) e.dead = true;
}

void Routines::StopAll(const Behaviour& host) {
    for (auto& e : CurrentState().routines)
        if (e.host.Get() == &host) e.dead = true;
}

bool Routines::IsRunning(Handle handle) {
    for (const auto& e : CurrentState().routines)
        if (e.id == handle.id) return !e.dead && HostHolds(e);
    return false;
}

// Runs the routines due in this phase. Routines added while running wait for a later frame: the
// walk covers only the entries that existed when it began.
void RunRoutines(World::State& s, bool endOfFrame) {
    const size_t count = s.routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = s.routines[i];
        if (e.dead) continue;
        // Checked before the phase and the due time, so a routine still waiting is dropped too,
        // and activating the host again later does not bring it back.
        if (!HostHolds(e)) {
            e.dead = true;
            continue;
        }
        const bool isEnd = e.kind == Kind::EndOfFrame || e.kind == Kind::EachEndOfFrame;
        if (isEnd != endOfFrame || s.frameCount < e.firstFrame) continue;
        switch (e.kind) {
            case Kind::GameDelay:
            case Kind::RealDelay: {
                const double now = e.kind == Kind::RealDelay ? s.unscaledTime : s.time;
                // A little slack so that six frames of 1/60 s make a 0.1 s wait despite rounding.
                if (now - e.start + 1e-6 < e.delay) break;
                // Marked dead and moved out before the call, because a task that schedules a
                // routine can grow the list and leave e dangling.
                e.dead = true;
                Routines::Task task = std::move(e.task);
                task();
                break;
            }
            case Kind::EndOfFrame: {
                e.dead = true;
                Routines::Task task = std::move(e.task);
                task();
                break;
            }
            case Kind::EachEndOfFrame:
            case Kind::EachFrame: {
                Routines::Step step = e.step;  // the entry may move while the step runs
                // Found again by index, since e may no longer be valid after the step.
                if (step()) s.routines[i].dead = true;
                break;
            }
        }
    }
    std::erase_if(s.routines, [](const RoutineEntry& e) { return e.dead; });
}

}  // namespace engine
