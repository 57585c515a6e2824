#pragma once
// The two global-instance patterns. Singleton<T> makes a plain T on first access and keeps it for
// the whole run. MonoSingleton<T> is a component base: the newest component of type T stores itself
// when it is created; the reference is never cleared, so after its object is destroyed it reads as
// gone (a Ref) rather than dangling.
#include "engine/Component.h"
#include "engine/Ref.h"

template <class T>
class Singleton {
  public:
    static T& Instance() {
        if (!instance) instance = new T();  // lives until the process ends, by design
        return *instance;
    }
    static inline T* instance = nullptr;
};

template <class T>
class MonoSingleton : public engine::Behaviour {
  public:
    // The stored component, or nullptr when none was made or it has been destroyed.
    static T* Instance() { return instance_.Get(); }

  protected:
    MonoSingleton() = default;
    void Awake() override { instance_ = engine::Ref<T>(static_cast<T*>(this)); }

  private:
    static inline engine::Ref<T> instance_;
};
