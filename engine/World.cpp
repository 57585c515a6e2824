#include "engine/World.h"

#include <algorithm>
#include <cassert>

#include "engine/Audio.h"
#include "engine/EventSystem.h"
#include "engine/Lifecycle.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "engine/WorldState.h"

namespace engine {

void DeliverMessages(World::State& state);           // Messages.cpp
void RunRoutines(World::State& s, bool endOfFrame);  // Routines.cpp
void ApplyPendingSceneChange(World::State& state);   // Scene.cpp

namespace {
World* current = nullptr;

// Game time never jumps by more than this in one frame, so a stall (a dragged window, a debugger)
// does not fast-forward every animation and delay at once.
constexpr float kMaxGameDelta = 1.0f / 3.0f;

template <class Fn>
void ForEachLive(World::State& s, Fn&& fn) {
    IterationGuard guard;
    const auto live = Lifecycle::LiveComponents(s);
    for (Component* c : *live)
        if (c->isActiveAndEnabled()) fn(*c);
}

// Update and LateUpdate walk only the components whose bodies may do something.
void KeepUpdaters(World::State& s, const std::vector<Component*>& live) {
    s.updaters.clear();
    s.lateUpdaters.clear();
    for (Component* c : live) {
        if (Lifecycle::Updates(*c)) s.updaters.push_back(c);
        if (Lifecycle::LateUpdates(*c)) s.lateUpdaters.push_back(c);
    }
    s.updatersStale = false;
}

void DestroyPending(World::State& s) {
    // Teardown callbacks may destroy more; keep going until nothing is left.
    while (!s.pendingComponents.empty() || !s.pendingObjects.empty()) {
        auto components = std::move(s.pendingComponents);
        s.pendingComponents.clear();
        for (auto& c : components)
            if (Component* raw = c.Get()) Lifecycle::TearDown(*raw);
        auto objects = std::move(s.pendingObjects);
        s.pendingObjects.clear();
        for (auto& o : objects)
            if (GameObject* raw = o.Get()) Lifecycle::TearDown(*raw);
    }
}
}  // namespace

World::World() : state_(std::make_unique<State>()) {
    assert(!current && "only one World at a time");
    current = this;
    Resources::Clear();
    Screen::Resize(static_cast<int>(Screen::kLayoutWidth), static_cast<int>(Screen::kLayoutHeight));
    state_->persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    state_->active = std::make_unique<Scene>("", -1);
    state_->events = std::make_unique<EventSystem>();
    state_->tweens = std::make_unique<TweenManager>();
    state_->audio = std::make_unique<AudioSystem>();
}

World::~World() {
    // Scenes go first, while the world's services still exist for their teardown callbacks.
    state_->active.reset();
    state_->persistent.reset();
    state_->routines.clear();
    state_->tweens.reset();
    state_->events.reset();
    state_->audio.reset();
    current = nullptr;
}

World& World::Current() {
    assert(current && "no World exists");
    return *current;
}
bool World::Exists() {
    return current != nullptr;
}

EventSystem& World::events() {
    return *state_->events;
}
TweenManager& World::tweens() {
    return *state_->tweens;
}
AudioSystem& World::audio() {
    return *state_->audio;
}

void World::Step(float realSeconds) {
    State& s = *state_;
    realSeconds = std::max(0.0f, realSeconds);
    ++s.frameCount;

    s.phase = FramePhase::Messages;
    DeliverMessages(s);

    s.unscaledDeltaTime = realSeconds;
    s.deltaTime = std::min(realSeconds, kMaxGameDelta) * s.timeScale;
    s.unscaledTime += s.unscaledDeltaTime;
    s.time += s.deltaTime;

    s.phase = FramePhase::Input;
    s.events->ProcessFrame();

    {
        // One list of the live components (the last frame's, when nothing changed since) serves
        // Start, and the parts of it that Update and LateUpdate walk. The guard keeps anything torn
        // down in between (by routines, tweens or the updates themselves) in memory until both are
        // done; such components read as not active and are skipped.
        IterationGuard guard;
        const auto kept = Lifecycle::LiveComponents(s);
        const std::vector<Component*>& live = *kept;
        // Only the start of a frame remakes these lists, so the frame walks them as they are now.
        if (s.updatersStale) KeepUpdaters(s, live);

        s.phase = FramePhase::Update;
        // A list that a frame has already walked for Start, with nothing changed since, holds only
        // started components (each is live, so that walk started it).
        if (!s.liveComponentsStarted) {
            for (Component* c : live)
                if (c->isActiveAndEnabled() && !Lifecycle::Started(*c)) Lifecycle::CallStart(*c);
            s.liveComponentsStarted = !s.liveComponentsStale;
        }
        for (Component* c : s.updaters)
            if (c->isActiveAndEnabled() && Lifecycle::Started(*c)) {
                Lifecycle::CallUpdate(*c);
                if (!Lifecycle::Updates(*c)) s.updatersStale = true;
            }

        s.phase = FramePhase::Routines;
        RunRoutines(s, false);

        s.phase = FramePhase::Tweens;
        s.tweens->Advance(s.deltaTime, s.unscaledDeltaTime);
        s.audio->Update();

        s.phase = FramePhase::LateUpdate;
        for (Component* c : s.lateUpdaters)
            if (c->isActiveAndEnabled() && Lifecycle::Started(*c)) {
                Lifecycle::CallLateUpdate(*c);
                if (!Lifecycle::LateUpdates(*c)) s.updatersStale = true;
            }
    }

    s.phase = FramePhase::Draw;
    if (draw_) draw_();

    s.phase = FramePhase::EndOfFrame;
    RunRoutines(s, true);

    s.phase = FramePhase::Cleanup;
    DestroyPending(s);
    ApplyPendingSceneChange(s);
    s.phase = FramePhase::Between;
}

void World::Advance(float seconds) {
    const double target = state_->unscaledTime + seconds - 1e-6;
    do
        Step(kFrameSeconds);
    while (state_->unscaledTime < target);
}

void World::NotifyPause(bool paused) {
    if (pauseObserver_) pauseObserver_(paused);
    ForEachLive(*state_, [&](Component& c) { c.OnApplicationPause(paused); });
}
void World::NotifyFocus(bool focused) {
    ForEachLive(*state_, [&](Component& c) { c.OnApplicationFocus(focused); });
}
void World::NotifyQuit() {
    ForEachLive(*state_, [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
