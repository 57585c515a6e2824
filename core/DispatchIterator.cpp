/*
 * Hands out listeners one at a time; `index` is the next position to read, and removals shift it
 * to match.
 */
#include "core/DispatchIterator.h"

#include <algorithm>

namespace Core::Events {

std::shared_ptr<Listener> DispatchIterator::Next() {
    while (index < list->size()) {
        std::shared_ptr<Listener> next = (*list)[index++];
        if (next) return next;
    }
    return nullptr;
}

void DispatchIterator::Remove(const std::shared_ptr<Listener>& listener, std::size_t listIndex) {
    if (!active_) return;
    if (!isCopy) {
        // With index 2, removing position 0 makes it 1, still the same next listener; the caller
        // erases the live entry itself.
        if (listIndex < index) --index;
        return;
    }
    // Positions in a snapshot can differ from listIndex, so the listener is looked up by pointer.
    auto found = std::find(list->begin(), list->end(), listener);
    if (found == list->end()) return;
    if (static_cast<std::size_t>(found - list->begin()) < index) --index;
    list->erase(found);
}

void DispatchIterator::Copy() {
    if (!active_ || isCopy) return;
    list = std::make_shared<ListenerList>(*list);
    isCopy = true;
}

void DispatchIterator::Reset(std::shared_ptr<ListenerList> listeners) {
    list = std::move(listeners);
    index = 0;
    isCopy = false;
    active_ = false;
}

}  // namespace Core::Events
