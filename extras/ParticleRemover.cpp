/*
 * Polls the object's emitters afresh on each update and remembers whether one ever played, to
 * decide when to destroy it.
 */
#include "extras/ParticleRemover.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"

void ParticleRemover::Update() {
    age_ += engine::Time::deltaTime();
    const auto emitters = gameObject()->GetComponentsInChildren<engine::ParticleSystem>();
    const bool playing = std::any_of(emitters.begin(), emitters.end(),
                                     [](const engine::ParticleSystem* e) { return e->isPlaying(); });
    // Without this, emitters not yet playing would count as done.
    if (playing) started_ = true;
    if ((started_ && !playing) || age_ >= maxSeconds) engine::Destroy(gameObject());
}
