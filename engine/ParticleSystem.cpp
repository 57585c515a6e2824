/*
 * Emits, moves and expires particles in game time. Update first ages the live particles through
 * Simulate, then either starts a pending automatic Play or emits what the rate owes, so new
 * particles begin at the pivot with age zero. Play and the cycle loop both add particles through
 * Emit, which applies the limit on their number.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"

namespace engine {

void ParticleSystem::Play() {
    // Cleared so that a Play called before the first Update is not followed by a second burst
    // there.
    autoPlayPending_ = false;
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    Emit(settings_.burstCount);
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::OnEnable() {
    autoPlayPending_ = settings_.playOnAwake;
}

void ParticleSystem::OnDisable() {
    // A hidden emitter shows nothing when it comes back, like a freshly made one.
    autoPlayPending_ = false;
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    Simulate(dt);
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        Play();
        return;
    }
    if (!emitting_ || dt <= 0) return;

    // With a zero duration a looping emitter would take steps of zero and never leave the loop
    // below.
    const float duration = std::max(settings_.duration, 1e-3f);
    float remaining = dt;
    // A long frame may cross the end of a cycle (or several, when looping): emit each part at its rate.
    while (emitting_ && remaining > 0) {
        const float step = std::min(remaining, duration - cycleTime_);
        rateCarry_ += settings_.ratePerSecond * step;
        // At 50 per second and frames of 0.016 s, the carry reaches 0.8 and emits none, then 1.6
        // emits one and keeps 0.6.
        const int due = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(due);
        Emit(due);
        cycleTime_ += step;
        remaining -= step;
        if (cycleTime_ >= duration) {
            if (settings_.loop) {
                cycleTime_ = 0;
                Emit(settings_.burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(int count) {
    // With a limit of 1000 and 995 alive, a burst of 10 adds 5; the rest are lost, not owed later.
    count = std::min(count, settings_.maxParticles - particleCount());
    for (int i = 0; i < count; ++i) {
        const float half = settings_.spread * 0.5f;
        const float degrees = settings_.direction + Random::Range(-half, half);
        const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
        Particle p;
        p.velocity = Vec2{std::cos(rad), std::sin(rad)} * settings_.startSpeed;
        p.lifetime = settings_.lifetime;
        particles_.push_back(p);
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Color::Lerp(settings_.startColor, settings_.endColor, p.life());
}

// Halfway through its life, a particle going from size 24 to 12 measures 18.
float ParticleSystem::SizeOf(const Particle& p) const {
    return settings_.startSize + (settings_.endSize - settings_.startSize) * p.life();
}

}  // namespace engine
