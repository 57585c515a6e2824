#pragma once
// Removes a one-shot effect when it is done: once the particle emitters on its object and below have
// started and none is playing any more, the object is destroyed. An effect that never finishes (a
// looping emitter by mistake) goes after maxSeconds, so effects never pile up on the screen.
#include "engine/Component.h"

class ParticleRemover : public engine::Behaviour {
  public:
    float maxSeconds = 5;

  protected:
    void Update() override;

  private:
    bool started_ = false;
    float age_ = 0;
};
