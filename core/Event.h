#pragma once
// A C#-style event: subscribers are comparable delegates, called in subscription order. Raising it
// walks a snapshot of the subscriber list, so subscribing or unsubscribing from inside a subscriber
// never disturbs the walk: a subscriber added during a notification is first called by the next one,
// and a subscriber removed during a notification is not called by it any more (it may be a screen
// that is being torn down). The list itself is replaced, never edited in place.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Delegate.h"

namespace Core {

template <class... Args>
class Event {
  public:
    using Handler = engine::Delegate<void(Args...)>;

    // As with C# events, one handler may be added twice and is then called twice.
    void Add(Handler handler) {
        if (!handler.alive()) return;
        auto next = std::make_shared<List>(*subscribers_);
        next->push_back(std::make_shared<Slot>(Slot{handler, false}));
        subscribers_ = std::move(next);
    }

    // Removes the most recent subscription of the handler, as C# does.
    void Remove(Handler handler) {
        const List& current = *subscribers_;
        auto found = std::find_if(current.rbegin(), current.rend(), [&](const std::shared_ptr<Slot>& slot) {
            return slot->handler == handler;
        });
        if (found == current.rend()) return;
        (*found)->removed = true;
        auto next = std::make_shared<List>();
        for (const auto& slot : current)
            if (slot != *found) next->push_back(slot);
        subscribers_ = std::move(next);
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = subscribers_;
        for (const auto& slot : *snapshot)
            if (!slot->removed) slot->handler(args...);
    }

    bool Empty() const { return subscribers_->empty(); }

  private:
    struct Slot {
        Handler handler;
        bool removed;
    };
    using List = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<const List> subscribers_ = std::make_shared<const List>();
};

}  // namespace Core
