#pragma once
// Components give game objects their behaviour. The engine calls the lifecycle operations in a fixed
// order: Awake once, when the component's object is first active in the hierarchy (at once for a
// component added to an active object); OnEnable each time it becomes active and enabled; Start
// once, before its first Update; Update and LateUpdate each frame while active and enabled;
// OnDisable when it stops being active or enabled; OnDestroy when it is deleted, if it was awake.
// Components never delete objects themselves: Destroy marks, the frame's end deletes.
#include <string_view>

#include "engine/Ref.h"

namespace engine {

class GameObject;
class RectTransform;

class Component : public Object {
  public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    RectTransform& rectTransform() const;
    const std::string& name() const;

    // Always true for plain components; behaviours can be switched off.
    virtual bool enabled() const { return true; }

    // What the drawing walk and hit-testing need to know of a component, read once per object per
    // frame: a tag set by the engine's own drawing components, so the walk needs no type queries.
    enum class DrawRole : unsigned char { None, Graphic, Canvas, CanvasGroup, Particles, ComposedLayer };
    DrawRole drawRole() const { return drawRole_; }
    bool isActiveAndEnabled() const { return live_; }

    // Application notifications, delivered to every live component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  protected:
    Component() = default;
    explicit Component(DrawRole role) : drawRole_(role) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Lifecycle;

    // Most components (pictures, texts, layout) do nothing each frame. The engine's own empty
    // bodies note that the component has none, so the frame loop calls it no more; they are private
    // so that no override can call them (overriding them is what components do).
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }
    bool updates_ = true;      // Update has not been seen to be the empty one
    bool lateUpdates_ = true;  // the same for LateUpdate

    GameObject* owner_ = nullptr;
    DrawRole drawRole_ = DrawRole::None;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not run since
    bool destroyPending_ = false;
};

// A component that can be switched off without deactivating its object.
class Behaviour : public Component {
  public:
    Behaviour() = default;
    explicit Behaviour(DrawRole role) : Component(role) {}

    bool enabled() const override { return enabled_; }
    void enabled(bool on);

    // Bumped whenever the object leaves the active hierarchy: routines scheduled before that are
    // dropped (see Routines).
    unsigned routineEpoch() const { return routineEpoch_; }

  private:
    friend class Lifecycle;
    bool enabled_ = true;
    unsigned routineEpoch_ = 0;
};

}  // namespace engine
