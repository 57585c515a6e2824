#pragma once
// One registration on a dispatcher: the callback and its priority. Registrations are shared by
// pointer between the live list and the snapshots of running dispatches, so "the same registration"
// can be found again in a snapshot.
#include <cstdint>

#include "core/AppEvent.h"
#include "engine/Delegate.h"

namespace Core::Events {

// Equal when it calls the same method on the same object.
using EventListener = engine::Delegate<void(AppEvent&)>;

class Listener {
  public:
    Listener(EventListener callback, int32_t priority) : Callback(callback), Priority(priority) {}
    bool Match(const EventListener& callback) const { return Callback == callback; }

    EventListener Callback;
    int32_t Priority;
};

}  // namespace Core::Events
