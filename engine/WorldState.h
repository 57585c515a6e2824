#pragma once
// Private to the engine's .cpp files: the state behind World and the static facades.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

enum class FramePhase {
    Between,
    Messages,
    Input,
    Update,
    Routines,
    Tweens,
    LateUpdate,
    Draw,
    EndOfFrame,
    Cleanup
};

struct RoutineEntry {
    enum class Kind { GameDelay, RealDelay, EndOfFrame, EachEndOfFrame, EachFrame };
    uint64_t id = 0;
    Kind kind = Kind::GameDelay;
    Ref<Behaviour> host;
    unsigned epoch = 0;
    double start = 0;  // game or real seconds at the call
    float delay = 0;
    int firstFrame = 0;  // the routine is not looked at before this frame
    Routines::Task task;
    Routines::Step step;
    bool dead = false;
};

struct World::State {
    // Scenes.
    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
        std::vector<std::string> preload;  // SceneManager::SetPreload
    };
    std::map<int, BuildEntry> buildList;
    std::vector<SceneBuilder> everyScene;  // SceneManager::AddToEveryScene
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
    struct PendingLoad {
        int buildIndex = -1;
        std::shared_ptr<AsyncOperation> op;  // null for a plain LoadScene
        size_t prepared = 0;                 // pictures of the preload list made ready so far
    };
    std::optional<PendingLoad> pendingLoad;
    std::vector<std::function<void()>> sceneUnloaded;
    std::vector<std::function<void(std::string_view)>> sceneAnnounced;
    bool quitRequested = false;  // Application::Quit

    // Time.
    double time = 0, unscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    int frameCount = 0;
    FramePhase phase = FramePhase::Between;

    // Routines.
    std::vector<RoutineEntry> routines;
    uint64_t nextRoutineId = 1;

    // Destruction: Destroy queues here; the frame's end tears down. While the engine walks the tree
    // (iterating > 0), torn-down objects are parked in the graveyard and freed after the walk.
    std::vector<Ref<GameObject>> pendingObjects;
    std::vector<Ref<Component>> pendingComponents;
    int iterating = 0;
    std::vector<std::unique_ptr<GameObject>> objectGraveyard;
    std::vector<std::unique_ptr<Component>> componentGraveyard;

    // Lifecycle::LiveComponents: the last walk's list, and whether the tree changed since; the list
    // before it (its storage is reused), and how much of the list is the persistent scene's.
    std::shared_ptr<std::vector<Component*>> liveComponents;
    std::shared_ptr<std::vector<Component*>> liveComponentsBefore;
    size_t livePersistentCount = 0;
    bool liveComponentsStale = true;
    // Every component of that list has started: a frame walked it for Start and nothing changed.
    bool liveComponentsStarted = false;
    // The components of that list whose Update (LateUpdate) may do something, in the same order;
    // stale when the list changed or a component's was found to be empty.
    std::vector<Component*> updaters, lateUpdaters;
    bool updatersStale = true;

    // Messages to named objects.
    struct Message {
        std::string object, method, argument;
    };
    std::deque<Message> messages;

    std::unique_ptr<EventSystem> events;
    std::unique_ptr<TweenManager> tweens;
    std::unique_ptr<AudioSystem> audio;
};

inline World::State& CurrentState() {
    return World::Current().state();
}

// Keeps torn-down objects in memory while the engine walks the tree.
class IterationGuard {
  public:
    IterationGuard() : state_(CurrentState()) { ++state_.iterating; }
    ~IterationGuard();
    IterationGuard(const IterationGuard&) = delete;
    IterationGuard& operator=(const IterationGuard&) = delete;

  private:
    World::State& state_;
};

}  // namespace engine
