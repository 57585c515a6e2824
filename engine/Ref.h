#pragma once
// Object and Ref<T>: every game object and component carries a liveness token, and a Ref<T> is a
// pointer plus that token. A Ref reads as false once its target has been deleted (at the end of the
// frame of a Destroy, or at once with DestroyImmediate), so "is null or destroyed" is one test and a
// dangling pointer is impossible. Raw pointers are for the length of one call only.
#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

namespace detail {
struct Liveness {
    bool alive = true;
};
}  // namespace detail

class Object {
  public:
    Object() : life_(std::make_shared<detail::Liveness>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<detail::Liveness>& LifeToken() const { return life_; }

  private:
    friend class Lifecycle;
    // Refs turn false here, when the object is torn down, even if its memory lives to the end of
    // the engine's current walk of the tree.
    void MarkDestroyed() { life_->alive = false; }

    std::shared_ptr<detail::Liveness> life_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->LifeToken() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const std::unique_ptr<U>& owner)
        : Ref(static_cast<T*>(owner.get())) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        assert(Get() && "Ref used after its target was destroyed");
        return Get();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Liveness> life_;
};

}  // namespace engine
