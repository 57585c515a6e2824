#pragma once
// The objects that live for the whole process (the scene curtain, the challenge star holder): the
// first copy of the run becomes the instance and survives scene changes; a copy that a later scene
// brings removes its object at once, so nothing is counted, credited or played twice.
#include "core/Singleton.h"
#include "engine/GameObject.h"

template <class T>
class ProcessSingleton : public MonoSingleton<T> {
  protected:
    // False when another copy is live: this one's object is on its way out.
    bool ClaimInstance() {
        if (T* live = MonoSingleton<T>::Instance(); live && live != this) {
            engine::Destroy(this->gameObject());
            return false;
        }
        MonoSingleton<T>::Awake();
        engine::DontDestroyOnLoad(this->gameObject());
        return true;
    }
    void Awake() override { ClaimInstance(); }
};
