/*
 * Keeps a tree of objects and their components in step with their active, enabled and destroyed
 * flags, and maintains a cached list of live components for the frame loop. Flag, parent and
 * component changes lead to Refresh or ApplyComponentState, which compare the wanted state with
 * the stored one and fire only the callbacks still due. The same changes call TreeChanged, which
 * marks a path of objects stale so that LiveComponents walks those again and copies the rest from
 * its previous list. Destroy only queues a request, while TearDown runs the callbacks and unlinks
 * the object, parking its memory in a graveyard while an iteration is running.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/WorldState.h"

namespace engine {

// ---- Component ---------------------------------------------------------------------------------

RectTransform& Component::rectTransform() const {
    return owner_->rectTransform();
}
const std::string& Component::name() const {
    return owner_->name();
}

void Behaviour::enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before the component is attached only the flag is stored; AttachComponent or a later Refresh
    // acts on it.
    if (gameObject()) Lifecycle::ApplyComponentState(*this);
}

// ---- Lifecycle ---------------------------------------------------------------------------------

void Lifecycle::ApplyComponentState(Component& c) {
    if (c.destroyPending_ || !c.owner_) return;
    GameObject& object = *c.owner_;
    // Awake may destroy this component, and outside an iteration TearDown frees it at once, so the
    // reference is tested before c is touched again.
    Ref<Component> self(&c);
    // Awake depends on the object being active, not on enabled(): a disabled component on an
    // active object wakes but gets no OnEnable. The flag is set before the call so that a nested
    // pass cannot wake it twice.
    if (object.activeInHierarchy_ && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (!self) return;
    }
    // Worked out after Awake because Awake may change the answer. If it calls enabled(false), the
    // nested pass finds nothing to do, shouldLive is false here, and OnEnable never runs.
    const bool shouldLive = object.activeInHierarchy_ && c.enabled() && !c.destroyPending_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        TreeChanged(object);
        c.OnEnable();
    } else if (!shouldLive && c.live_) {
        // As with enabling, live_ changes before the callback, so a callback that re-enters this
        // function sees the new state and does not fire the same call again.
        c.live_ = false;
        TreeChanged(object);
        c.OnDisable();
    }
}

void Lifecycle::Refresh(GameObject& object) {
    // Reads the parent's stored flag, so a parent must be refreshed before its children. A
    // detached object has neither a scene root flag nor a parent, which keeps it inactive and free
    // of callbacks.
    const bool parentActive = object.isSceneRoot_ || (object.parent_ && object.parent_->activeInHierarchy_);
    const bool active = object.activeSelf_ && parentActive && !object.destroyPending_;
    if (object.activeInHierarchy_ && !active) {
        // The epochs move on before any OnDisable below runs, and only when the object itself goes
        // inactive; switching off a single behaviour through enabled() does not pass here.
        for (auto& c : object.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) ++b->routineEpoch_;
    }
    if (object.activeInHierarchy_ != active) TreeChanged(object);
    object.activeInHierarchy_ = active;

    Ref<GameObject> self(&object);
    // Indexed, with the size read again each round, because a callback may add components and
    // reallocate the vector. A component that already reached its state is passed over without a
    // callback.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        ApplyComponentState(*object.components_[i]);
        // A callback destroyed the object or changed its state; its own refresh did the rest.
        if (!self || object.activeInHierarchy_ != active) return;
    }
    if (object.children_.empty()) return;
    // Callbacks in one child may destroy or move its siblings, so the loop walks a copy of weak
    // references. A child that now has another parent is skipped, since SetParent refreshed it
    // there.
    std::vector<Ref<GameObject>> children(object.children_.begin(), object.children_.end());
    for (auto& child : children)
        if (GameObject* c = child.Get(); c && c->parent_ == &object) Refresh(*c);
}

namespace {
// Lists parents before their children. For A with children B and D, where B holds C, the result is
// A, B, C, D; TearDown walks it backwards as D, C, B, A.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object.children())
        CollectSubtree(*child, out);
}
}  // namespace

void Lifecycle::TearDown(GameObject& object) {
    if (!object.LifeToken()->alive) return;
    TreeChanged(object);
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is flagged before the first callback, so callbacks already see their
    // relatives as pending, and nothing in the subtree can be woken or enabled in the meantime.
    for (GameObject* o : subtree) {
        o->destroyPending_ = true;
        o->activeInHierarchy_ = false;
    }
    // Children first, so a parent's OnDestroy still sees its components but not its children.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        for (auto& c : (*it)->components_) {
            c->destroyPending_ = true;
            if (c->live_) {
                c->live_ = false;
                c->OnDisable();
            }
            // A component whose object was never active has not been awoken, so it goes without
            // OnDestroy as well.
            if (c->awoken_) c->OnDestroy();
        }
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_)
            c->MarkDestroyed();
        o->MarkDestroyed();
    }
    std::unique_ptr<GameObject> owned = object.DetachFromParent();
    if (!owned) return;  // a detached root: its owner frees it
    // During an iteration someone up the stack may still hold a raw pointer to the object, so its
    // memory moves to the graveyard. Otherwise owned frees it on return, and object must not be
    // used afterwards.
    World::State& state = CurrentState();
    if (state.iterating > 0) state.objectGraveyard.push_back(std::move(owned));
}

void Lifecycle::TearDown(Component& c) {
    if (!c.LifeToken()->alive) return;
    if (c.owner_) TreeChanged(*c.owner_);
    c.destroyPending_ = true;
    if (c.live_) {
        c.live_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    c.MarkDestroyed();
    GameObject* owner = c.owner_;
    if (!owner) return;
    auto& list = owner->components_;
    // Searched for only now, because OnDisable and OnDestroy may have added or removed components,
    // which would invalidate an iterator taken earlier.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it == list.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    World::State& state = CurrentState();
    if (state.iterating > 0) state.componentGraveyard.push_back(std::move(owned));
}

// A plain walk in the same order as the cached list; it neither reads nor changes the stale flags
// and offsets.
void Lifecycle::CollectLive(const GameObject& object, std::vector<Component*>& out) {
    if (!object.activeInHierarchy_) return;
    for (const auto& c : object.components_)
        if (c->live_) out.push_back(c.get());
    for (const auto& child : object.children_)
        CollectLive(*child, out);
}

// Callers pass only objects that are active in the hierarchy. Here `at` is a position in the
// previous list, while the new position is simply the end of out.
void Lifecycle::AppendLive(GameObject& object, size_t at, const std::vector<Component*>& before,
                           std::vector<Component*>& out) {
    // An unchanged subtree was listed in the last list at `at` (see GameObject::liveStale_); the
    // bounds check only guards against reading past that list.
    if (!object.liveStale_ && at + object.liveCount_ <= before.size()) {
        const auto first = before.begin() + static_cast<std::ptrdiff_t>(at);
        out.insert(out.end(), first, first + object.liveCount_);
        return;
    }
    AppendChanged(object, at, before, out);
}

// Say the object began at 10 with 2 components of its own, child X at offset 2 with 3 entries and
// child Y at offset 5 with 4. If X now has 4, X is walked again, Y is copied from 10 + 5 = 15 in
// the old list, and Y's offset becomes 6.
void Lifecycle::AppendChanged(GameObject& object, size_t at, const std::vector<Component*>& before,
                              std::vector<Component*>& out) {
    const size_t start = out.size();
    for (const auto& c : object.components_)
        if (c->live_) out.push_back(c.get());
    for (const auto& child : object.children_) {
        GameObject& o = *child;
        // The outdated offset of a skipped child does no harm: going inactive marked it stale, and
        // it stays stale until it is walked again.
        if (!o.activeInHierarchy_) continue;
        // The offset read here is the last list's; it is rewritten for the new one.
        const size_t childStart = out.size();
        AppendLive(o, at + o.liveOffset_, before, out);
        o.liveOffset_ = static_cast<uint32_t>(childStart - start);
    }
    object.liveCount_ = static_cast<uint32_t>(out.size() - start);
    object.liveStale_ = false;
}

std::shared_ptr<const std::vector<Component*>> Lifecycle::LiveComponents(World::State& s) {
    if (!s.liveComponentsStale && s.liveComponents) return s.liveComponents;
    static const std::vector<Component*> kNone;
    // Stays valid to the end of the function, because the swap below moves the shared pointer and
    // not the vector. The two vectors take turns, so a steady frame loop need not allocate new
    // ones.
    const std::vector<Component*>& before = s.liveComponents ? *s.liveComponents : kNone;
    // The list before the last one is rebuilt in place when no caller still walks it.
    std::shared_ptr<std::vector<Component*>> next = std::move(s.liveComponentsBefore);
    if (!next || next.use_count() > 1) next = std::make_shared<std::vector<Component*>>();
    next->clear();
    GameObject& persistent = s.persistent->holder();
    GameObject& active = s.active->holder();
    if (persistent.activeInHierarchy_) AppendLive(persistent, 0, before, *next);
    const size_t persistentCount = next->size();
    if (active.activeInHierarchy_) AppendLive(active, s.livePersistentCount, before, *next);
    // Stored only after the active scene is appended, since that call needs the old count. With 5
    // persistent entries before and 7 now, the active scene is read from 5 in the old list and
    // written from 7 in the new one.
    s.livePersistentCount = persistentCount;
    s.liveComponentsBefore = std::move(s.liveComponents);
    s.liveComponents = std::move(next);
    s.liveComponentsStale = false;
    s.liveComponentsStarted = false;
    s.updatersStale = true;
    return s.liveComponents;
}

void Lifecycle::TreeChanged(GameObject& changed) {
    // Stale objects of an active subtree have stale ancestors, so the climb stops at the first.
    changed.liveStale_ = true;
    // The test starts at the parent, not at changed itself: a newly attached object is stale from
    // birth while its new parent may not be, and stopping there would leave the parent copying an
    // outdated slice.
    for (GameObject* o = changed.parent_; o && !o->liveStale_; o = o->parent_)
        o->liveStale_ = true;
    // Objects are built before a world exists only by tests of plain objects; nothing is cached then.
    if (World::Exists()) CurrentState().liveComponentsStale = true;
}

// Offsets count from the start of the parent's part. Under a new parent, the old offsets would be
// added to the wrong base and an unmarked descendant would copy someone else's entries, so the
// whole subtree has to be walked again.
void Lifecycle::SubtreeMoved(GameObject& moved) {
    TreeChanged(moved);
    MarkDescendantsStale(moved);
}

void Lifecycle::MarkDescendantsStale(GameObject& object) {
    for (const auto& child : object.children_) {
        child->liveStale_ = true;
        MarkDescendantsStale(*child);
    }
}

IterationGuard::~IterationGuard() {
    // Guards nest: when the count drops from 2 to 1 the graveyards stay, and only the outermost
    // guard frees them.
    if (--state_.iterating == 0) {
        state_.objectGraveyard.clear();
        state_.componentGraveyard.clear();
    }
}

// ---- GameObject --------------------------------------------------------------------------------

GameObject::GameObject(std::string name) : name_(std::move(name)), rect_(*this) {}

// Clearing by hand fixes the order as children, then components; left to the members' own
// destruction, components_ would go first because it is declared last.
GameObject::~GameObject() {
    // Children and components go with their owner; they were torn down before if the object was
    // destroyed through the engine. Objects freed with their scene at the end of a run only die.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = CreateDetached(std::move(name));
    GameObject* target = parent ? parent : &SceneManager::GetActiveScene().holder();
    return target->AddChild(std::move(object));
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

// Reaching the top without meeting a scene root means the tree is detached, hence false. An object
// queued by Destroy still counts as active until its teardown begins.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_ || o->destroyPending_) return false;
        if (o->isSceneRoot_) return true;
    }
    return false;
}

bool GameObject::destroyPending() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->destroyPending_ || o->destroyRequested_) return true;
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent this fires nothing; the stored flag takes effect when the parent
    // wakes.
    Lifecycle::Refresh(*this);
}

GameObject* GameObject::parent() const {
    return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr;
}

// Follows parent_ rather than parent(), which hides the scene root that carries ownerScene_.
Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->isSceneRoot_ ? o->ownerScene_ : nullptr;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent())
        o = o->parent();
    return o;
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

int GameObject::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& list = parent_->children_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index is the final position. In A, B, C, D, moving A to 2 leaves B, C, D after the erase,
// and the insert at 2 gives B, C, A, D. Values out of range are clamped.
void GameObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto moving = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moving));
    // Marking the parent is enough: each child's offset and count still describe its slice of the
    // previous list, so the slices are just copied in the new order.
    Lifecycle::TreeChanged(*parent_);
}

void GameObject::SetAsLastSibling() {
    // One past the end on purpose; the clamp turns 4 of 4 children into index 3.
    SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0));
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Relies on the rule that an object with a parent_ is found in that parent's children_. The caller
// receives sole ownership, so dropping the result deletes the object. The old parent is marked
// stale while the link still exists.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (!parent_) return nullptr;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    Lifecycle::TreeChanged(*parent_);
    parent_ = nullptr;
    return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (!newParent) newParent = &SceneManager::GetActiveScene().holder();
    if (newParent == parent_) return;
    // Starts at the new parent itself, so making an object its own parent is refused too. A cycle
    // would cut the tree off from its scene and make the upward walks endless.
    for (GameObject* o = newParent; o; o = o->parent_) {
        if (o == this) {
            Log::Error("SetParent: " + name_ + " cannot become a child of its own descendant");
            return;
        }
    }
    // A detached object is owned by someone else's unique_ptr, so there is no ownership here to
    // hand to the new parent.
    if (!parent_) {
        Log::Error("SetParent: " + name_ + " is detached; attach it with AddChild or Instantiate");
        return;
    }
    // World values depend on the chain of parents, so they are read before the link is cut.
    const Vec2 worldPos = rect_.position();
    const float worldRot = rect_.worldRotation();
    const Vec2 worldScale = rect_.lossyScale();

    std::unique_ptr<GameObject> owned = DetachFromParent();
    parent_ = newParent;
    newParent->children_.push_back(std::move(owned));
    Lifecycle::SubtreeMoved(*this);

    if (worldPositionStays) {
        const RectTransform* p = rect_.parent();
        // Local values are what remains after the parent's share: world rotation 90 under a parent
        // at 30 gives 60, and world scale 2 under 4 gives 0.5. On an axis where the parent's scale
        // is 0, the world scale is used unchanged to avoid dividing by zero.
        const float parentRot = p ? p->worldRotation() : 0;
        const Vec2 parentScale = p ? p->lossyScale() : Vec2{1, 1};
        rect_.localRotation(worldRot - parentRot);
        rect_.localScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y});
        rect_.position(worldPos);
    }
    // Comes last so that callbacks see the final place and layout. A move between two active
    // parents changes no state and fires none.
    Lifecycle::Refresh(*this);
}

// Unlike SetParent, worldPositionStays keeps only the position here, not rotation or scale. Under
// an active parent, Awake and OnEnable run before this returns.
GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child, bool worldPositionStays) {
    if (!child) return nullptr;
    GameObject* raw = child.get();
    const Vec2 worldPos = raw->rect_.position();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    Lifecycle::SubtreeMoved(*raw);
    if (worldPositionStays) raw->rect_.position(worldPos);
    Lifecycle::Refresh(*raw);
    return raw;
}

// Owner and list entry are set before any callback, so Awake can already reach its object and its
// fellow components. On an inactive object the component waits for the next Refresh.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    Lifecycle::TreeChanged(*this);
    if (activeInHierarchy_) Lifecycle::ApplyComponentState(*raw);
}

// Takes one name per level and never backtracks: with two children named A of which only the
// second holds B, "A/B" gives nullptr. An empty path returns this object, and a trailing slash is
// ignored.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == part && !child->destroyPending_) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindInScenes(std::string_view path) {
    const bool isPath = path.find('/') != std::string_view::npos;
    for (Scene* scene : {&SceneManager::PersistentScene(), &SceneManager::GetActiveScene()}) {
        GameObject* found = nullptr;
        if (isPath) {
            found = scene->holder().Find(path);
            // Find also matches inactive objects, so the active state is checked separately; the
            // name search below skips inactive subtrees by itself.
            if (found && !found->activeInHierarchy()) found = nullptr;
        } else {
            scene->holder().VisitSubtree(false, [&](GameObject& o) {
                // Returning false only skips an object's children while its siblings are still
                // visited, so the test of found is what keeps the first match.
                if (!found && !o.isSceneRoot_ && o.name_ == path) found = &o;
                return found == nullptr;
            });
        }
        if (found) return found;
    }
    return nullptr;
}

void GameObject::VisitSubtree(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    // Ancestors are checked once here, which lets VisitFrom look at nothing but each child's own
    // flags on the way down.
    if (!includeInactive && !isSceneRoot_ && !activeInHierarchy()) return;
    VisitFrom(includeInactive, visit);
}

void GameObject::VisitFrom(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    if (!visit(*const_cast<GameObject*>(this))) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        const GameObject& child = *children_[i];
        if (includeInactive || (child.activeSelf_ && !child.destroyPending_))
            child.VisitFrom(includeInactive, visit);
    }
}

// ---- Destruction -------------------------------------------------------------------------------

void Destroy(GameObject* object) {
    // An object below one already queued is not queued again, as it will go with its ancestor.
    if (!object || object->destroyPending()) return;
    object->destroyRequested_ = true;
    CurrentState().pendingObjects.emplace_back(object);
}

void Destroy(Component* component) {
    if (!component) return;
    // Components get no request flag, so GetComponent keeps returning this one until its teardown
    // begins.
    CurrentState().pendingComponents.emplace_back(component);
}

void DestroyImmediate(GameObject* object) {
    if (object) Lifecycle::TearDown(*object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // If the root is detached, SetParent logs an error and leaves it where it is.
    object->root()->SetParent(&SceneManager::PersistentScene().holder(), true);
}

}  // namespace engine
