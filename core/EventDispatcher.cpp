/*
 * Keeps one priority-ordered listener list per event type and calls through it with cursors. The
 * first cursor of a type is reused by outermost dispatches, and a nested dispatch of the same type
 * gets an extra one for its own duration. Every single add or removal tells the type's cursors
 * before it edits the list, which is what lets listeners change the list while it is being walked.
 */
#include "core/EventDispatcher.h"

#include <algorithm>

namespace Core::Events {

void EventDispatcher::AddEventListener(AppEventType type, EventListener listener, int32_t priority) {
    if (!listener) return;
    auto entry = eventMap.find(type);
    if (entry == eventMap.end()) {
        auto listeners = std::make_shared<ListenerList>();
        listeners->push_back(std::make_shared<Listener>(listener, priority));
        eventMap.emplace(type, listeners);
        iterators[type] = CursorList{std::make_shared<DispatchIterator>(listeners)};
        return;
    }
    ListenerList& listeners = *entry->second;
    // A listener that matches a registered one is dropped, so the first registration keeps its
    // priority and place.
    if (std::any_of(listeners.begin(), listeners.end(),
                    [&](const std::shared_ptr<Listener>& l) { return l && l->Match(listener); }))
        return;
    // Running dispatches of this type go on over the list as it was when the listener came.
    for (const auto& cursor : iterators[type])
        cursor->Copy();
    // Stops at the first strictly lower priority, so equals keep their order: adding 3 to 5, 3, 1
    // gives 5, 3, 3, 1 with the new one third.
    auto before = std::find_if(listeners.begin(), listeners.end(), [&](const std::shared_ptr<Listener>& l) {
        return l && l->Priority < priority;
    });
    listeners.insert(before, std::make_shared<Listener>(listener, priority));
}

void EventDispatcher::RemoveEventListener(AppEventType type, EventListener listener) {
    auto entry = eventMap.find(type);
    if (entry == eventMap.end()) return;
    const std::shared_ptr<ListenerList> listeners = entry->second;
    if (!listener) {
        // Goes from the back so that each erase leaves the positions still to visit unchanged.
        for (std::size_t p = listeners->size(); p-- > 0;)
            RemoveAt(type, p);
    } else {
        auto found =
            std::find_if(listeners->begin(), listeners->end(),
                         [&](const std::shared_ptr<Listener>& l) { return l && l->Match(listener); });
        if (found != listeners->end()) RemoveAt(type, static_cast<std::size_t>(found - listeners->begin()));
    }
    // An empty list takes its cursors with it, which keeps HasListener a plain key lookup.
    if (listeners->empty()) {
        eventMap.erase(type);
        iterators.erase(type);
    }
}

void EventDispatcher::RemoveAt(AppEventType type, std::size_t position) {
    ListenerList& listeners = *eventMap.at(type);
    const std::shared_ptr<Listener> removed = listeners[position];
    // Snapshots share the Listener objects with the live list, so passing the pointer is enough
    // for them to find the entry.
    for (const auto& cursor : iterators[type])
        cursor->Remove(removed, position);
    listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(position));
}

void EventDispatcher::RemoveAllEventListeners() {
    eventMap.clear();
    iterators.clear();
}

void EventDispatcher::DispatchEvent(AppEvent& evt) {
    // A listener may change the event's type; the dispatch stays with the type it started with.
    const AppEventType type = evt.Type();
    auto entry = eventMap.find(type);
    if (entry == eventMap.end()) return;
    if (!evt.Target && targetDispatcher) evt.Target = this;

    const std::shared_ptr<ListenerList> listeners = entry->second;
    CursorList& cursors = iterators[type];
    std::shared_ptr<DispatchIterator> cursor = cursors.front();
    // An active front cursor means that a dispatch of this type is already running further up the
    // stack.
    if (cursor->Active()) {
        cursor = std::make_shared<DispatchIterator>(listeners);
        cursors.push_back(cursor);
    }
    cursor->Active(true);

    // Releases the cursor however the walk ends, a listener's exception included.
    struct CursorRelease {
        EventDispatcher* self;
        AppEventType type;
        const std::shared_ptr<DispatchIterator>& cursor;
        const std::shared_ptr<ListenerList>& listeners;
        // `release` is declared after `cursor` and `listeners`, so it is destroyed first and its
        // references are still valid here.
        ~CursorRelease() { self->Release(type, cursor, listeners); }
    } release{this, type, cursor, listeners};

    while (std::shared_ptr<Listener> next = cursor->Next()) {
        next->Callback(evt);
        if (evt.IsCancelNow) break;
    }
}

void EventDispatcher::Release(AppEventType type, const std::shared_ptr<DispatchIterator>& cursor,
                              const std::shared_ptr<ListenerList>& listeners) {
    cursor->Active(false);
    // The type's entry may have gone, or come back with a new cursor, while the listeners ran.
    auto entry = iterators.find(type);
    if (entry == iterators.end()) return;
    CursorList& cursors = entry->second;
    // Still being at the front proves that the type's entry was not dropped meanwhile, so
    // `listeners` is the live list; Reset also lets go of a snapshot taken during the walk.
    if (cursors.front() == cursor) {
        cursor->Reset(listeners);
        return;
    }
    auto found = std::find(cursors.begin(), cursors.end(), cursor);
    if (found != cursors.end()) cursors.erase(found);
}

bool EventDispatcher::HasListener(AppEventType type) const {
    return eventMap.contains(type);
}

}  // namespace Core::Events
