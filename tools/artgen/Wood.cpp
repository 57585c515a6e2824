#include "tools/artgen/Wood.h"

#include <cmath>

#include "tools/artgen/Noise.h"

namespace artgen {

Colour WoodAt(const WoodStyle& style, Vec2 p, uint32_t seed, bool alongY) {
    // u runs along the grain, v across it.
    const float u = alongY ? p.y : p.x;
    const float v = alongY ? p.x : p.y;
    const float offset = Hash01(seed, 7, 3) * 500;
    // Rings: the across-grain coordinate bent by slow noise, so stripes swell and pinch like a
    // flat-sawn board; a little faster noise keeps the lines from looking drawn with a ruler.
    const float bend = (Fractal((u + offset) * 0.006f, v * 0.01f, seed, 3) - 0.5f) * 60 * style.figure +
                       (ValueNoise((u + offset) * 0.05f, v * 0.05f, seed + 9) - 0.5f) * 3;
    const float ring = (v + bend) / style.ringSpacing;
    const float phase = ring - std::floor(ring);
    // Late wood is a narrow dark band that fades softly into the next ring.
    const float late = std::pow(SmoothStep(0.55f, 0.95f, phase) * (1 - SmoothStep(0.95f, 1.0f, phase)), 0.8f);
    // Fibres: noise stretched hard along the grain.
    const float fibre = Fractal((u + offset) * 0.04f, v * 1.1f, seed + 21, 3);
    // Broad colour variation between parts of the board.
    const float patch = Fractal((u + offset) * 0.004f, v * 0.008f, seed + 33, 2);
    float t = late * 0.55f + (fibre - 0.5f) * style.fibres * 1.6f + (patch - 0.5f) * 0.35f;
    t = std::fmax(0.f, std::fmin(1.f, t + 0.15f));
    return Mix(style.light, style.dark, t);
}

}  // namespace artgen
