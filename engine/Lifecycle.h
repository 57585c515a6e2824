#pragma once
// Private to the engine: the rules that turn activation, attachment and destruction into lifecycle
// calls. Every change (SetActive, SetParent, AddComponent, enabling a behaviour) calls Refresh on
// the changed object, which brings each component of the subtree to the state it should be in.
// Refresh is idempotent, so a callback that changes the tree in the middle of a refresh is safe:
// its own refresh does the work, and the outer one finds nothing left to do.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/World.h"

namespace engine {

class GameObject;

class Lifecycle {
  public:
    static void Refresh(GameObject& object);
    static void ApplyComponentState(Component& component);
    // Runs OnDisable and OnDestroy for the subtree, turns its Refs false and deletes it (or parks it
    // until the engine's current walk of the tree ends).
    static void TearDown(GameObject& object);
    static void TearDown(Component& component);
    static void CallStart(Component& c) {
        c.started_ = true;
        c.Start();
    }
    static void CallUpdate(Component& c) { c.Update(); }
    static void CallLateUpdate(Component& c) { c.LateUpdate(); }
    // False once the component's Update (LateUpdate) was seen to be the engine's empty one.
    static bool Updates(const Component& c) { return c.updates_; }
    static bool LateUpdates(const Component& c) { return c.lateUpdates_; }
    static bool Started(const Component& c) { return c.started_; }
    // Every live component under object (itself included), in tree order.
    static void CollectLive(const GameObject& object, std::vector<Component*>& out);
    // Every live component of the world, the persistent scene's first, in tree order. Most frames
    // change nothing in the tree, so the list of the last walk is kept until TreeChanged; a caller
    // holds its copy for as long as it walks it, even when the tree changes meanwhile. A frame that
    // changes a few objects (a piece picked up, a cell filled) walks only the paths down to them:
    // every unchanged subtree's part is copied from the last list.
    static std::shared_ptr<const std::vector<Component*>> LiveComponents(World::State& state);
    // Called by every change to what CollectLive reads of `changed`: its active state, its
    // components, a component going live or not, the order or set of its children.
    static void TreeChanged(GameObject& changed);
    // An object moved to another parent: none of its subtree's parts can be copied from the last
    // list (they were placed under the old parent).
    static void SubtreeMoved(GameObject& moved);

  private:
    // Appends the live components of an active object's subtree to out: its part of `before` (the
    // last list, where the part began at `at`) when nothing in it changed, else a walk of it.
    static void AppendLive(GameObject& object, size_t at, const std::vector<Component*>& before,
                           std::vector<Component*>& out);
    static void AppendChanged(GameObject& object, size_t at, const std::vector<Component*>& before,
                              std::vector<Component*>& out);
    static void MarkDescendantsStale(GameObject& object);
};

}  // namespace engine
