#pragma once
// A particle emitter: short-lived sprites thrown out from the object's pivot, simulated in game
// time in the object's own space (they move, turn and scale with it) and drawn right after the
// object's graphics. The particles are plain data inside the component, so they end with it: a
// destroyed or deactivated emitter leaves nothing behind on screen.
//
// One cycle lasts `duration` seconds: `burstCount` particles at its start, then `ratePerSecond`
// spread over it. A looping emitter starts a new cycle when one ends; a one-shot emitter stops
// emitting and is finished when its last particle has died. With playOnAwake the emitter starts
// at its first Update after becoming active.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

struct ParticleSettings {
    int burstCount = 10;
    float ratePerSecond = 0;
    float duration = 1;  // seconds of one cycle
    bool loop = false;
    bool playOnAwake = true;
    float lifetime = 0.5f;              // seconds
    float startSpeed = 300;             // layout units per second
    float direction = 90;               // degrees, counter-clockwise from +x (90: up)
    float spread = 360;                 // the full angle of the cone particles leave in, centred on direction
    Vec2 gravity{0, 0};                 // layout units per second squared, in the object's space
    Color startColor = Color::White();  // colour and opacity, blended to endColor over the life
    Color endColor{1, 1, 1, 0};
    float startSize = 24;  // edge of the square, layout units
    float endSize = 24;
    const Sprite* sprite = nullptr;  // nullptr draws plain squares
    int maxParticles = 1000;         // a runaway rate never grows the list past this
};

class ParticleSystem : public Behaviour {
  public:
    struct Particle {
        Vec2 position;  // in the object's own space, from its pivot
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float life() const { return lifetime > 0 ? std::clamp(age / lifetime, 0.0f, 1.0f) : 1.0f; }
    };

    explicit ParticleSystem(ParticleSettings settings = {})
        : Behaviour(DrawRole::Particles), settings_(settings) {}

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    void settings(const ParticleSettings& s) { settings_ = s; }

    // Starts a fresh cycle (the burst comes at once); particles already flying stay.
    void Play();
    // Stops emitting; particles already flying live out their lifetime.
    void Stop();
    void Clear();
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Emit(int count);
    void Simulate(float dt);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;  // the fraction of a particle the rate owes from earlier frames
    // playOnAwake starts at the next Update, so settings given right after AddComponent apply.
    bool autoPlayPending_ = false;
};

}  // namespace engine
