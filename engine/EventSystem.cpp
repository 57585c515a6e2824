/*
 * Queues input as it arrives and turns it into calls on handler components once per ProcessFrame.
 * A pointer event is hit-tested and goes to the nearest fitting handler from the hit object
 * upwards; a key is offered to the reachable key handlers, then to the focus, and an untaken Back
 * ends as backPressed_. Press stores the handlers it found in pointers_, and Move and Release use
 * those, so a gesture stays with the components it began on. Handlers are held as Refs and checked
 * again at each call, because one handler may destroy or switch off the next.
 */
#include "engine/EventSystem.h"

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/WorldState.h"

namespace engine {
namespace {

// The nearest live component of type Handler on the object or one of its ancestors.
template <class Handler>
Component* NearestHandler(GameObject* from) {
    // The object itself comes before its ancestors, and within one object the first match in
    // component order wins. A null start gives null.
    for (GameObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return c.get();
    return nullptr;
}

// Calls a handler found earlier, if it is still alive and switched on.
template <class Handler, class Fn>
void Deliver(const Ref<Component>& handler, Fn&& fn) {
    Component* c = handler.Get();
    if (!c || !c->isActiveAndEnabled()) return;
    if (auto* h = dynamic_cast<Handler*>(c)) fn(*h);
}

}  // namespace

EventSystem& EventSystem::Current() {
    return World::Current().events();
}

// While a capture is set it takes the input instead of the queue, so ProcessFrame never sees that
// event.
void EventSystem::Submit(const InputEvent& input) {
    if (capture_)
        capture_(input);
    else
        queue_.push_back(input);
}

void EventSystem::PointerDown(int pointerId, Vec2 screen) {
    Submit({InputEvent::Kind::Down, pointerId, screen});
}
void EventSystem::PointerMove(int pointerId, Vec2 screen) {
    Submit({InputEvent::Kind::Move, pointerId, screen});
}
void EventSystem::PointerUp(int pointerId, Vec2 screen) {
    Submit({InputEvent::Kind::Up, pointerId, screen});
}
void EventSystem::Scroll(Vec2 screen, float notches) {
    InputEvent input;
    input.kind = InputEvent::Kind::Scroll;
    input.position = screen;
    input.scroll = notches;
    Submit(input);
}

// Drops only the click of a press still held: drags and the up call go on as before. A pointer
// that is not down is ignored.
void EventSystem::CancelClick(int pointerId) {
    if (auto it = pointers_.find(pointerId); it != pointers_.end()) it->second.clickHandler = {};
}

void EventSystem::KeyDown(Key key) {
    InputEvent input;
    input.kind = InputEvent::Kind::Key;
    input.key = key;
    Submit(input);
}

// Positions are kept after the release, and moves without a press update them too. A pointer never
// seen gives (0, 0).
Vec2 EventSystem::PointerPosition(int pointerId) const {
    auto it = lastPositions_.find(pointerId);
    return it == lastPositions_.end() ? Vec2{} : it->second;
}

// The back flag is cleared before the early return, so it lasts until the next call even when that
// frame brings no input.
void EventSystem::ProcessFrame() {
    backPressed_ = false;
    // Most frames bring none; taking the queue over allocates a new one, so it is left alone then.
    if (queue_.empty()) return;
    // Events that handlers queue wait for the next frame.
    std::deque<InputEvent> events = std::move(queue_);
    // A moved-from deque has unspecified contents, so it is emptied before a handler can submit to
    // it.
    queue_.clear();
    IterationGuard guard;  // handlers may destroy objects at once; keep memory until we are done
    for (const InputEvent& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::Down:
                Press(e.pointerId, e.position);
                break;
            case InputEvent::Kind::Move:
                Move(e.pointerId, e.position);
                break;
            case InputEvent::Kind::Up:
                Release(e.pointerId, e.position, true);
                break;
            case InputEvent::Kind::Key:
                HandleKey(e.key);
                break;
            case InputEvent::Kind::Scroll: {
                PointerEventData data;
                data.position = e.position;
                data.hit = Raycast(e.position);
                data.scrollDelta = e.scroll;
                data.touchCount = touchCount();
                const Ref<Component> handler(NearestHandler<IScrollHandler>(data.hit));
                Deliver<IScrollHandler>(handler, [&](IScrollHandler& h) { h.OnScroll(data); });
                break;
            }
        }
    }
}

// Handlers in the active scene come before those in the persistent one, and the first whose OnKey
// returns true ends the search.
void EventSystem::HandleKey(Key key) {
    // Collected first: a handler may change the tree while it takes the key.
    std::vector<Ref<Component>> handlers;
    World::State& s = World::Current().state();
    std::vector<Component*> live;
    Lifecycle::CollectLive(s.active->holder(), live);
    Lifecycle::CollectLive(s.persistent->holder(), live);
    for (Component* c : live)
        if (c->isActiveAndEnabled() && dynamic_cast<IKeyHandler*>(c) && IsReachable(*c->gameObject()))
            handlers.emplace_back(c);
    // Reachability was settled for all of them before the first call; from here on only being
    // alive and enabled is checked again.
    for (const Ref<Component>& handler : handlers) {
        bool taken = false;
        Deliver<IKeyHandler>(handler, [&](IKeyHandler& h) { taken = h.OnKey(key); });
        if (taken) return;
    }
    if (focus_.OnKey(key)) return;
    if (key == Key::Back) backPressed_ = true;
}

Component* EventSystem::ClickTargetAt(Vec2 screen) const {
    return NearestHandler<IPointerClickHandler>(Raycast(screen));
}

// Judged at the centre of the object's rectangle by comparing places in drawing order. If a panel
// is item 0, a button 1, its label 2 and an overlay 3, a hit on the overlay makes the button
// unreachable (3 > 2), while a hit on the panel leaves it reachable (0 <= 2). An object that draws
// nothing in its subtree keeps lastOwn at -1 and is unreachable once anything is hit.
bool EventSystem::IsReachable(const GameObject& object) const {
    const RectTransform& rect = object.rectTransform();
    const GameObject* hit = Raycast(Screen::ToScreen(rect.TransformPoint(rect.rect().center())));
    if (!hit) return true;
    // Reachable when what the click would hit is the object's own, or lies under something of it.
    auto within = [&object](const GameObject* o) {
        for (; o; o = o->parent())
            if (o == &object) return true;
        return false;
    };
    int index = 0, hitIndex = -1, lastOwn = -1;
    DrawList::Walk(World::Current(), [&](const DrawItem& item) {
        if (item.object == hit) hitIndex = index;
        if (within(item.object)) lastOwn = index;
        ++index;
    });
    return hitIndex >= 0 && hitIndex <= lastOwn;
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
    // Collected again before each test, as handlers that ran for an earlier event may have changed
    // the tree.
    touchTargets_.Collect(World::Current());
    Graphic* hit = touchTargets_.TopmostAt(screen);
    return hit ? hit->gameObject() : nullptr;
}

PointerEventData EventSystem::MakeData(int pointerId, const Pointer& p, Vec2 screen) const {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = screen;
    data.pressPosition = p.pressPosition;
    // Measured from the stored position, so Move must build its data before it stores the new one:
    // from (10, 10) to (14, 10) the delta is (4, 0).
    data.delta = screen - p.position;
    data.touchCount = touchCount();
    data.pressed = p.pressed.Get();
    return data;
}

void EventSystem::Press(int pointerId, Vec2 screen) {
    lastPositions_[pointerId] = screen;
    focus_.PointerPressed();
    if (pointers_.contains(pointerId)) {
        // The release was lost (the window lost the mouse, say): end that press without a click.
        Log::Warn("EventSystem: pointer " + std::to_string(pointerId) + " pressed again without a release");
        Release(pointerId, screen, false);
    }
    GameObject* hit = Raycast(screen);
    Pointer p;
    p.pressPosition = p.position = screen;
    p.downHandler = NearestHandler<IPointerDownHandler>(hit);
    p.dragHandler = NearestHandler<IDragHandler>(hit);
    p.upHandler = NearestHandler<IPointerUpHandler>(hit);
    p.clickHandler = NearestHandler<IPointerClickHandler>(hit);
    // The pressed object is the one that takes the press, not always the one hit: touching a label
    // inside a button that only handles clicks reports the button. With no taker it is the hit
    // object, which may be null.
    const Ref<Component>& taker = p.downHandler ? p.downHandler : p.clickHandler;
    p.pressed = taker ? taker->gameObject() : hit;
    // Stored before the down handler runs, so that handler can already call CancelClick for this
    // pointer.
    pointers_[pointerId] = p;

    PointerEventData data = MakeData(pointerId, p, screen);
    data.hit = hit;
    Deliver<IPointerDownHandler>(p.downHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(int pointerId, Vec2 screen) {
    lastPositions_[pointerId] = screen;
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;  // hovering: nothing listens to that
    PointerEventData data = MakeData(pointerId, it->second, screen);
    it->second.position = screen;
    const Ref<Component> drag = it->second.dragHandler;
    Deliver<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(int pointerId, Vec2 screen, bool allowClick) {
    lastPositions_[pointerId] = screen;
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerEventData data = MakeData(pointerId, it->second, screen);
    const Pointer p = it->second;
    // The entry goes before any handler is called and the rest works on the copy, so a CancelClick
    // from the up handler comes too late to stop this click.
    pointers_.erase(it);

    // What is under the release is decided before the up handler can change the screen.
    GameObject* hit = Raycast(screen);
    data.hit = hit;
    // A click needs the same component at press and release: sliding from a button's label to its
    // edge still clicks, sliding to another button does not. The empty handler is ruled out first,
    // since null would otherwise equal null.
    const bool clicked =
        allowClick && p.clickHandler && NearestHandler<IPointerClickHandler>(hit) == p.clickHandler.Get();
    Deliver<IPointerUpHandler>(p.upHandler, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click follows the up call, and is skipped if that call destroyed or switched off the
    // click handler.
    if (clicked)
        Deliver<IPointerClickHandler>(p.clickHandler,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace engine
