#pragma once
// The game's one way to reach "the" instance of a class. Write `X::Instance()`, never a holder of
// your own.
//
// Singleton<T> is for plain classes: T is made on first access and kept for the whole run (never
// deleted, so no teardown order can bite). A class with a private constructor befriends it:
//
//   class ObjectPool : public Singleton<ObjectPool> { friend Singleton<ObjectPool>; ObjectPool() = default;
//   };
//
// MonoSingleton<T, Base> is for components: every T stores itself when it is made, so Instance() is
// the newest T. The stored reference is never cleared; once that object is destroyed Instance()
// reads nullptr, never a dangling pointer. Base is the engine class T would otherwise derive from
// (a Behaviour, or a Dialog for a dialog):
//
//   class LevelController : public MonoSingleton<LevelController> { ... };
//   class LoseDialog : public MonoSingleton<LoseDialog, Dialog> { ... };
#include "engine/Component.h"
#include "engine/Ref.h"

template <class T>
class Singleton {
  public:
    static T& Instance() {
        static T* instance = new T();  // lives until the process ends, by design
        return *instance;
    }

  protected:
    Singleton() = default;
};

template <class T, class Base = engine::Behaviour>
class MonoSingleton : public Base {
  public:
    // The newest T, or nullptr when none was made or it has been destroyed.
    static T* Instance() { return static_cast<T*>(instance_.Get()); }

  protected:
    // Stored as the base: T itself is not made yet while this constructor runs.
    MonoSingleton() { instance_ = engine::Ref<Base>(this); }

  private:
    static inline engine::Ref<Base> instance_;
};
