#pragma once
// Builds an event and dispatches it: no payload, one value as itself, or two to five values as the
// matching MultiValue. A listener reads the payload back with GetValue of that same type.
#include <utility>

#include "core/AppEvent.h"
#include "core/IEventDispatcher.h"
#include "core/MultiValue.h"

namespace Core {

class EventDispatcherExtension {
  public:
    template <class... T>
    requires(sizeof...(T) <= 5) static void DispatchEvent(Events::IEventDispatcher& eventDispatcher,
                                                          Events::AppEventType type, T... values) {
        Events::AppEvent evt(type);
        if constexpr (sizeof...(T) == 1)
            evt.value = (std::move(values), ...);
        else if constexpr (sizeof...(T) >= 2)
            evt.value = MultiValue<T...>(std::move(values)...);
        eventDispatcher.DispatchEvent(evt);
    }
};

}  // namespace Core
