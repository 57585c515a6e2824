/*
 * Draws every number from one shared generator, created on first use and seeded from the random
 * device until Seed replaces that state, so a seeded run repeats only while its draws come in the
 * same order.
 */
#include "engine/Random.h"

#include <cmath>
#include <numbers>

namespace engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(uint64_t seed) {
    Engine().seed(seed);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(Engine());
}

float Random::Range(float a, float b) {
    // 24 bits of the draw over [0, 2^24] makes both ends reachable.
    constexpr uint64_t kSteps = 1u << 24;
    const uint64_t step = std::uniform_int_distribution<uint64_t>(0, kSteps)(Engine());
    return a + (b - a) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose disc
    // covers a quarter of the whole.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
