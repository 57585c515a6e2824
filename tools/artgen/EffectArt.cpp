// Small helpers for effects: a plain white square for tinted rectangles and a soft round particle.
#include <cmath>

#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Shapes.h"

namespace artgen {
namespace {

Image Pixel() {
    Image image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.Set(x, y, Hex(0xffffff));
    return image;
}

Image Particle() {
    constexpr int size = 64;
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f) / (size / 2.f);
            const float a = std::pow(1 - SmoothStep(0, 1, d), 1.5f);
            image.Set(x, y, Hex(0xffffff, a));
        }
    return image;
}

}  // namespace

void AddEffectArt(std::vector<Artwork>& list) {
    list.push_back({"Sprites/Common/Pixel", [] { return Pixel(); }});
    list.push_back({"Sprites/Common/Particle", [] { return Particle(); }});
}

}  // namespace artgen
