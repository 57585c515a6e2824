#pragma once
// The world: every piece of engine state of one run (scenes, time, routines, tweens, input,
// messages), and the frame loop that drives it. Exactly one world exists at a time; the engine's
// static facades (SceneManager, Time, Routines, ...) act on it. Tests make a fresh world per test.
//
// One frame, in this order (tests depend on it):
//   1. messages queued since the last frame are delivered to their named objects
//   2. time advances (game time by timeScale, real time as it is)
//   3. pointer and key events go through the event system
//   4. Start for components that have not started, then Update
//   5. routines resume (waits in game time and real time, per-frame steps)
//   6. tweens advance
//   7. LateUpdate
//   8. draw
//   9. end-of-frame routines
//  10. deferred destruction
//  11. a pending scene change
#include <functional>
#include <memory>

namespace engine {

class EventSystem;
class TweenManager;
class AudioSystem;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    // One frame of `realSeconds` (the virtual clock's step in headless runs).
    void Step(float realSeconds);
    // Steps whole frames of 1/60 s until at least `seconds` of real time have passed.
    void Advance(float seconds);
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // Application notifications, delivered at once to every live component of every scene.
    void NotifyPause(bool paused);
    // Told of every NotifyPause before the components are (a recording writes it down); null: none.
    void SetPauseObserver(std::function<void(bool paused)> observer) { pauseObserver_ = std::move(observer); }
    void NotifyFocus(bool focused);
    void NotifyQuit();

    // The draw phase; the SDL backend installs its renderer here. Headless: nothing.
    void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

    EventSystem& events();
    TweenManager& tweens();
    AudioSystem& audio();

    struct State;  // the engine's private state, shared by its .cpp files
    State& state() { return *state_; }

  private:
    std::unique_ptr<State> state_;
    std::function<void()> draw_;
    std::function<void(bool)> pauseObserver_;
};

}  // namespace engine
