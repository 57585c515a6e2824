#pragma once
// Publish-subscribe by event type. Listeners run synchronously inside DispatchEvent, highest
// priority first (earlier registrations first among equals), and any of them can stop the event.
// Listeners may add, remove and dispatch from inside a dispatch:
//   - a listener added during a dispatch of its type is first called by the next dispatch;
//   - a removed listener that has not run yet is not called; a removal never makes a running
//     dispatch skip or repeat another listener;
//   - a dispatch of the same type from inside a listener runs on a cursor of its own, then the outer
//     dispatch goes on where it was.
// A listener's exception reaches the caller of DispatchEvent and the remaining listeners are not
// called; the cursor is released on the way out, so later dispatches are unaffected.
#include <map>
#include <memory>
#include <vector>

#include "core/DispatchIterator.h"
#include "core/IEventDispatcher.h"

namespace Core::Events {

class EventDispatcher : public IEventDispatcher {
  public:
    explicit EventDispatcher(IEventDispatcher* target = nullptr) : targetDispatcher(target) {}

    void AddEventListener(AppEventType type, EventListener listener, int32_t priority = 0) override;
    // A null listener removes every listener of the type.
    void RemoveEventListener(AppEventType type, EventListener listener) override;
    void RemoveAllEventListeners() override;
    void DispatchEvent(AppEvent& evt) override;
    bool HasListener(AppEventType type) const override;

  private:
    using CursorList = std::vector<std::shared_ptr<DispatchIterator>>;

    void RemoveAt(AppEventType type, std::size_t position);
    void Release(AppEventType type, const std::shared_ptr<DispatchIterator>& cursor,
                 const std::shared_ptr<ListenerList>& listeners);

    // Both maps are empty exactly when no listener is registered; a type is a key of eventMap exactly
    // when it has a listener, and then iterators holds the type with its reusable cursor first.
    // Lists and cursors are shared so that a running dispatch keeps them while the maps change.
    std::map<AppEventType, std::shared_ptr<ListenerList>> eventMap;
    std::map<AppEventType, CursorList> iterators;
    IEventDispatcher* targetDispatcher;
};

}  // namespace Core::Events
