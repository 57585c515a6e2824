#pragma once
// One event on its way through a dispatcher: its type, an optional payload of any type, the
// dispatcher that delivered it and whether a listener stopped it. A listener reads the payload with
// the type it was sent with; asking for another type is a programming error (std::bad_any_cast).
#include <any>
#include <memory>
#include <optional>

#include "core/AppEventType.h"

namespace Core::Events {

class IEventDispatcher;

class AppEvent {
  public:
    explicit AppEvent(AppEventType type) : type_(type) {}
    virtual ~AppEvent() = default;

    template <class T>
    static AppEvent Create(AppEventType type, T value) {
        AppEvent evt(type);
        evt.value = std::move(value);
        return evt;
    }

    // Same type only: no payload, no target, not cancelled.
    virtual std::unique_ptr<AppEvent> Clone() const { return std::make_unique<AppEvent>(type_); }

    // nullopt when there is no payload.
    template <class T>
    std::optional<T> GetValue() const {
        if (!value.has_value()) return std::nullopt;
        return std::any_cast<T>(value);
    }

    void StopPropagation() { IsCancelNow = true; }

    AppEventType Type() const { return type_; }
    void Type(AppEventType type) { type_ = type; }

    bool IsCancelNow = false;            // set by StopPropagation, never cleared
    IEventDispatcher* Target = nullptr;  // the dispatcher that delivered the event, when it has a target
    std::any value;                      // the payload, empty when there is none

  private:
    AppEventType type_;
};

}  // namespace Core::Events
