#pragma once
// Delegates and the listener lists of UI controls (a button's onClick, a slider's onValueChanged).
//
// A screen binds its buttons when it becomes active and unbinds them when it becomes inactive, so a
// listener must compare equal to itself: Delegate is "this method on this object", and two delegates
// made from the same object and member function are equal. A delegate whose object is an engine
// Object (a component) also watches its liveness and is skipped once that object is gone, so a
// forgotten unbind cannot call into freed memory. Plain lambdas are accepted too; AddListener then
// returns a handle, the only way to remove exactly that lambda again.
//
// Invoke calls the listeners present when it starts: listeners added or removed by a listener take
// effect from the next Invoke on.
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
  public:
    Delegate() = default;  // the null delegate: calls nothing, equal only to another null one

    // C may be a class derived from the one that declares the method (M).
    template <class C, class M>
    requires std::derived_from<C, M> Delegate(C* object, void (M::*method)(Args...))
        : object_(static_cast<M*>(object)), kind_(&KindTag<M>) {
        static_assert(sizeof(method) <= sizeof(methodBytes_), "member function pointer too large");
        std::memcpy(methodBytes_.data(), &method, sizeof(method));
        if constexpr (std::derived_from<C, Object>) {
            if (object) life_ = object->LifeToken();
        }
        M* target = object;
        call_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    }

    // False once the object it calls has been destroyed (components and game objects only).
    bool alive() const { return object_ && (!life_ || life_->alive); }
    explicit operator bool() const { return object_ != nullptr; }
    void operator()(Args... args) const {
        if (alive()) call_(std::forward<Args>(args)...);
    }
    bool operator==(const Delegate& other) const {
        return object_ == other.object_ && kind_ == other.kind_ && methodBytes_ == other.methodBytes_;
    }

  private:
    template <class C>
    static constexpr char KindTag = 0;  // one address per class: methods of different classes differ

    const void* object_ = nullptr;
    const char* kind_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> methodBytes_{};
    std::shared_ptr<detail::Liveness> life_;
    std::function<void(Args...)> call_;
};

// Names one lambda added to an Event, for removing it.
struct ListenerHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerHandle&) const = default;
};

template <class... Args>
class Event {
  public:
    using Method = Delegate<void(Args...)>;

    void AddListener(Method listener) { entries_.push_back({nextId_++, std::move(listener), {}}); }
    template <class C, class M>
    void AddListener(C* object, void (M::*method)(Args...)) {
        AddListener(Method(object, method));
    }
    ListenerHandle AddListener(std::function<void(Args...)> listener) {
        const uint64_t id = nextId_++;
        entries_.push_back({id, std::nullopt, std::move(listener)});
        return {id};
    }

    // Removes every entry equal to listener (added twice, removed with one call, as UI events do).
    void RemoveListener(const Method& listener) {
        std::erase_if(entries_, [&](const Entry& e) { return e.method && *e.method == listener; });
    }
    template <class C, class M>
    void RemoveListener(C* object, void (M::*method)(Args...)) {
        RemoveListener(Method(object, method));
    }
    void RemoveListener(ListenerHandle handle) {
        std::erase_if(entries_, [&](const Entry& e) { return !e.method && e.id == handle.id; });
    }
    void RemoveAllListeners() { entries_.clear(); }

    size_t listenerCount() const { return entries_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> present = entries_;
        for (const Entry& e : present) {
            if (e.method)
                (*e.method)(args...);
            else
                e.lambda(args...);
        }
    }

  private:
    struct Entry {
        uint64_t id;
        std::optional<Method> method;
        std::function<void(Args...)> lambda;
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
