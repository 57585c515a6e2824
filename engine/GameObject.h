#pragma once
// A game object: a name, an active flag, a layout rectangle, ordered children and ordered components.
// Ownership is strictly downward: a scene owns its root objects, an object owns its children and its
// components. Objects that are not attached to a scene ("detached": fresh template copies still being
// built) run no lifecycle calls; attaching them under an active parent wakes the whole tree at once,
// so a builder can set everything up before any Awake runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/RectTransform.h"

namespace engine {

class Scene;

class GameObject : public Object {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // A new object under parent (or, with no parent, a root of the active scene), active and attached.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A new detached object (for template builders); attach it with SetParent or Instantiate.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    RectTransform& rectTransform() { return rect_; }
    const RectTransform& rectTransform() const { return rect_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and in a scene. Read from the flags, so it is already
    // true for every object of a tree while that tree is waking up.
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // Destroy was called on it or an ancestor, or it is being torn down.
    bool destroyPending() const;

    // The parent object; nullptr for a scene's root objects and for detached objects.
    GameObject* parent() const;
    Scene* scene() const;  // the scene the object is in, nullptr when detached
    GameObject* root();    // topmost ancestor below the scene

    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Moves the object under parent (nullptr: a root of the active scene). With worldPositionStays the
    // object keeps its world position, rotation and scale; otherwise it keeps its local values.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Attaches a detached object as the last child; the tree wakes if the parent is active.
    GameObject* AddChild(std::unique_ptr<GameObject> child, bool worldPositionStays = false);

    // A descendant by name ("Board") or relative path ("Board/Cells/3"); inactive ones included.
    GameObject* Find(std::string_view path) const;
    // The first active object with this name or path in any loaded scene (persistent ones first).
    static GameObject* FindInScenes(std::string_view path);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](GameObject& o) {
            for (const auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) found.push_back(t);
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // A typed broadcast: calls fn on every component under this object (itself included) that is a
    // Handler, in tree order. Only active objects unless includeInactive. The set of receivers is
    // taken before the first call, so handlers may change the tree.
    template <class Handler, class Fn>
    void Broadcast(Fn&& fn, bool includeInactive = false) {
        std::vector<Ref<Component>> receivers;
        VisitSubtree(includeInactive, [&](GameObject& o) {
            for (const auto& c : o.components_)
                if (dynamic_cast<Handler*>(c.get()) && !c->destroyPending_) receivers.emplace_back(c.get());
            return true;
        });
        for (auto& r : receivers)
            if (Component* c = r.Get()) fn(*dynamic_cast<Handler*>(c));
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    // Visits this object and its descendants in tree order (pre-order); return false from visit to
    // skip an object's children. Inactive subtrees are skipped unless includeInactive.
    void VisitSubtree(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

  private:
    void VisitFrom(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;
    friend void Destroy(GameObject* object);

    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachFromParent();

    std::string name_;
    RectTransform rect_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // the state the lifecycle calls have brought it to
    bool destroyRequested_ = false;   // Destroy was called; teardown comes at the frame's end
    bool destroyPending_ = false;     // being torn down
    bool isSceneRoot_ = false;
    Scene* ownerScene_ = nullptr;  // set on scene roots only
    GameObject* parent_ = nullptr;
    // Where the subtree's live components sit in the frame loop's kept list (Lifecycle::
    // LiveComponents): from the start of the parent's part, and how many. Stale: the subtree changed
    // since it was listed (or never was), so its part must be walked again; a stale object in an
    // active subtree always has stale ancestors.
    bool liveStale_ = true;
    uint32_t liveOffset_ = 0;
    uint32_t liveCount_ = 0;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks an object (with its subtree) or a component for deletion at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Deletes now: OnDisable and OnDestroy run, then the object is gone. Never call it on an object
// whose own callback is running.
void DestroyImmediate(GameObject* object);
// Moves a root object (or the root of the object's tree) to the scene that survives scene changes.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
