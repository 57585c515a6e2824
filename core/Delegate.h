#pragma once
// A listener that compares equal to itself: an object and one of its member functions (or a free
// function), like a C# delegate. A subscriber can remove itself later by building the same delegate
// again, which a std::function cannot offer. Each (class, member) pair gets its own call thunk, and
// two delegates are equal when both the object and the thunk are the same. A default-constructed
// delegate is null. The delegate does not keep its object alive: subscribers remove themselves
// before they go away.
#include <utility>

namespace Core {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
  public:
    Delegate() = default;

    // Delegate<void(int)>::Of<&Screen::UpdateCoin>(this)
    template <auto Member, class T>
    static Delegate Of(T* object) {
        return Delegate(object, [](void* self, Args... args) -> R {
            return (static_cast<T*>(self)->*Member)(std::forward<Args>(args)...);
        });
    }

    // Delegate<void(int)>::Of<&FreeFunction>()
    template <auto Function>
    static Delegate Of() {
        return Delegate(nullptr,
                        [](void*, Args... args) -> R { return Function(std::forward<Args>(args)...); });
    }

    R operator()(Args... args) const { return thunk_(object_, std::forward<Args>(args)...); }
    explicit operator bool() const { return thunk_ != nullptr; }
    bool operator==(const Delegate& other) const = default;

  private:
    using Thunk = R (*)(void*, Args...);
    Delegate(void* object, Thunk thunk) : object_(object), thunk_(thunk) {}

    void* object_ = nullptr;
    Thunk thunk_ = nullptr;
};

}  // namespace Core
