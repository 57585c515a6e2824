/*
 * Abstract interface for subscribing to events by type and sending them; the event goes by
 * reference, so the sender sees what listeners changed in it.
 */
#pragma once
#include <cstdint>

#include "core/AppEvent.h"
#include "core/Listener.h"

namespace Core::Events {

class IEventDispatcher {
  public:
    virtual ~IEventDispatcher() = default;
    // Default arguments follow the static type of the call, so an override should repeat the same
    // 0.
    virtual void AddEventListener(AppEventType type, EventListener listener, int32_t priority = 0) = 0;
    virtual void RemoveEventListener(AppEventType type, EventListener listener) = 0;
    virtual void RemoveAllEventListeners() = 0;
    virtual void DispatchEvent(AppEvent& evt) = 0;
    virtual bool HasListener(AppEventType type) const = 0;
};

}  // namespace Core::Events
