#pragma once
// The cursor of one running dispatch over the listener list of one type. It walks the live list
// until a listener is added to that type during the dispatch; then it switches to a private
// snapshot, so the new listener is not called by the running dispatch. Removals keep the cursor on
// the same next listener whether it walks the live list or a snapshot: a removed listener that was
// not yet called is not called, and removing one that was already called never skips the next one.
#include <cstddef>
#include <memory>
#include <vector>

#include "core/Listener.h"

namespace Core::Events {

using ListenerList = std::vector<std::shared_ptr<Listener>>;

class DispatchIterator {
  public:
    explicit DispatchIterator(std::shared_ptr<ListenerList> listeners) : list(std::move(listeners)) {}

    // The next listener to call, or nullptr at the end.
    std::shared_ptr<Listener> Next();

    // Called before `listener` is removed from position `listIndex` of the live list.
    void Remove(const std::shared_ptr<Listener>& listener, std::size_t listIndex);

    // Switches an active cursor to a private snapshot (once) before the live list grows.
    void Copy();

    // Back to idle over `listeners`, at the start.
    void Reset(std::shared_ptr<ListenerList> listeners);

    bool Active() const { return active_; }
    void Active(bool active) { active_ = active; }

    std::shared_ptr<ListenerList> list;
    std::size_t index = 0;
    bool isCopy = false;

  private:
    bool active_ = false;
};

}  // namespace Core::Events
