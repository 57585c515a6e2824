#pragma once
// The objects that live for the whole process (the scene curtain, the sound manager, the purchase
// and ad objects). Unlike
// MonoSingleton, where the newest copy is the instance, here the first copy of the run is: it
// survives every scene change, and a copy that a later scene brings removes its object as it wakes,
// so nothing is counted, credited or played twice. Instance() reads nullptr once the first copy is
// gone (a new world, as each test makes).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

template <class T>
class ProcessSingleton : public engine::Behaviour {
  public:
    static T* Instance() { return instance_.Get(); }

  protected:
    // False when another copy is live: this one's object is on its way out.
    bool ClaimInstance() {
        if (T* live = Instance(); live && live != this) {
            // Switched off first, so nothing under it wakes and acts before the object is gone.
            this->gameObject()->SetActive(false);
            engine::Destroy(this->gameObject());
            return false;
        }
        instance_ = engine::Ref<T>(static_cast<T*>(this));
        engine::DontDestroyOnLoad(this->gameObject());
        return true;
    }
    void Awake() override { ClaimInstance(); }

  private:
    static inline engine::Ref<T> instance_;
};
