#pragma once
// Smooth value noise and its fractal sum: the randomness behind wood grain, knots, clouds and
// dunes. Pure functions of position and seed, so every build renders the same pictures.
#include <cstdint>

namespace artgen {

float ValueNoise(float x, float y, uint32_t seed);            // 0..1, smooth, period-free
float Fractal(float x, float y, uint32_t seed, int octaves);  // 0..1, sum of halving octaves
float Hash01(uint32_t a, uint32_t b, uint32_t seed);          // 0..1, one random value per cell

}  // namespace artgen
