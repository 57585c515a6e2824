#pragma once
// Routines: tasks owned by a host behaviour, resumed by the frame loop. A routine never runs inside
// the call that schedules it, not even with a delay of 0. It is dropped, without running, when its
// host is destroyed or its host's object leaves the active hierarchy (disabling only the behaviour
// does not stop it). Game-time waits stop while timeScale is 0; real-time waits do not.
#include <cstdint>
#include <functional>

namespace engine {

class Behaviour;

class Routines {
  public:
    using Task = std::function<void()>;
    using Step = std::function<bool()>;  // returns true when the routine is finished

    struct Handle {
        uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    // Once after `seconds` of game time, checked from the next frame on.
    static Handle After(Behaviour& host, float seconds, Task task);
    // Once after `seconds` of real time, whatever the time scale.
    static Handle AfterRealtime(Behaviour& host, float seconds, Task task);
    // Once at the end of the current frame, after drawing (the next frame's end when called there).
    static Handle AtEndOfFrame(Behaviour& host, Task task);
    // step at the end of every frame, starting with this one, until it returns true.
    static Handle EachEndOfFrame(Behaviour& host, Step step);
    // step every frame in the routine phase, starting with the next frame, until it returns true.
    static Handle EachFrame(Behaviour& host, Step step);

    static void Stop(Handle handle);
    static void StopAll(const Behaviour& host);
    static bool IsRunning(Handle handle);
};

}  // namespace engine
