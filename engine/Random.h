#pragma once
// The one uniform random source of the game. Integer draws come from [a, b) and never return b;
// float draws come from [a, b] and may return either end. Seeded from --seed for reproducible runs.
#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace engine {

class Random {
  public:
    static void Seed(uint64_t seed);
    static int Range(int a, int b);        // [a, b); a when b <= a
    static float Range(float a, float b);  // [a, b]
    static float Value();                  // [0, 1]
    static Vec2 InsideUnitCircle();        // uniform over the disc of radius 1
    static std::mt19937_64& Engine();
};

}  // namespace engine
