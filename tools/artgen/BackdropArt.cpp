// The full-screen backdrops, 1080 x 1920 like the canvas: a landscape per board theme and a wooden
// wall for the home screen. They are soft and low in contrast where the board and tray sit (the
// middle of the screen) so the pieces stay the brightest thing in view.
#include <cmath>
#include <string>

#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Noise.h"
#include "tools/artgen/Relief.h"
#include "tools/artgen/Theme.h"

namespace artgen {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// A layer edge: how far p lies inside (below) a ridge at height `ridge`, antialiased over `soft` units.
float Below(Vec2 p, float ridge, float soft = 1.5f) {
    return SmoothStep(-soft, soft, p.y - ridge);
}

Colour Sky(const Theme& t, Vec2 p) {
    return Mix(t.skyTop, t.skyBottom, SmoothStep(0, 1250, p.y));
}

Colour Meadow(const Theme& t, Vec2 p) {
    Colour c = Sky(t, p);
    const float sun = std::hypot(p.x - 820, p.y - 260);
    c = Mix(c, Hex(0xfff6d0), 0.7f * (1 - SmoothStep(60, 62, sun)) + 0.35f * std::exp(-sun / 260));
    const float cloud = Fractal(p.x * 0.004f, p.y * 0.011f, 5, 5);
    c = Mix(c, Hex(0xffffff), 0.85f * SmoothStep(0.55f, 0.7f, cloud) * (1 - SmoothStep(500, 900, p.y)));
    const float far = 1180 + 70 * std::sin(p.x / 230) + 80 * (Fractal(p.x * 0.004f, 1, 8, 3) - 0.5f);
    c = Mix(c, Mix(t.far, t.skyBottom, 0.25f), Below(p, far));
    const float near = 1430 + 90 * std::sin(p.x / 300 + 2) + 60 * (Fractal(p.x * 0.005f, 3, 9, 3) - 0.5f);
    const float grass = Fractal(p.x * 0.03f, p.y * 0.08f, 12, 3);
    c = Mix(c, Scaled(t.near, 0.9f + 0.2f * grass - 0.1f * SmoothStep(near, 1920, p.y)), Below(p, near));
    // A scatter of tiny flowers in the near meadow.
    const float cell = 46;
    const float fx = std::floor(p.x / cell), fy = std::floor(p.y / cell);
    const auto ix = static_cast<uint32_t>(fx), iy = static_cast<uint32_t>(fy);
    if (p.y > near + 30 && Hash01(ix, iy, 14) > 0.72f) {
        const Vec2 f{(fx + 0.2f + 0.6f * Hash01(ix, iy, 15)) * cell,
                     (fy + 0.2f + 0.6f * Hash01(ix, iy, 16)) * cell};
        const Colour petal = Hash01(ix, iy, 17) > 0.5f ? Hex(0xfff3f7) : Hex(0xffd84a);
        c = Mix(c, petal, Coverage(Circle(p, f, 5), 1.0f));
    }
    return c;
}

Colour Dunes(const Theme& t, Vec2 p) {
    Colour c = Sky(t, p);
    const float sun = std::hypot(p.x - 300, p.y - 820);
    c = Mix(c, Hex(0xfff1c4), 0.85f * (1 - SmoothStep(110, 113, sun)) + 0.4f * std::exp(-sun / 300));
    const float haze = Fractal(p.x * 0.003f, p.y * 0.02f, 21, 4);
    c = Mix(c, Hex(0xfff5e0), 0.35f * SmoothStep(0.55f, 0.75f, haze) * (1 - SmoothStep(300, 800, p.y)));
    struct Layer {
        float base, amplitude, wavelength, phase;
        Colour colour;
    };
    const Layer layers[] = {{1050, 80, 380, 0.5f, Mix(t.far, t.skyBottom, 0.35f)},
                            {1250, 110, 460, 2.1f, t.far},
                            {1520, 120, 520, 4.0f, t.near}};
    for (const Layer& l : layers) {
        const float ridge = l.base + l.amplitude * std::sin(p.x / l.wavelength + l.phase) +
                            30 * (Fractal(p.x * 0.004f, l.phase, 22, 2) - 0.5f);
        // The lee side of each dune is shaded; ripples run across the sand.
        const float slope = std::cos(p.x / l.wavelength + l.phase);
        const float ripple = 0.03f * std::sin((p.y + 12 * std::sin(p.x / 90)) / 9);
        const Colour sand =
            Scaled(l.colour, 1 + 0.1f * slope - 0.12f * SmoothStep(ridge, ridge + 500, p.y) + ripple);
        c = Mix(c, sand, Below(p, ridge));
    }
    return c;
}

Colour Glacier(const Theme& t, Vec2 p) {
    Colour c = Sky(t, p);
    const float glow = std::hypot(p.x - 540, p.y - 900);
    c = Mix(c, Hex(0xffffff), 0.3f * std::exp(-glow / 420));
    // Mountains: ridged noise gives sharp peaks; the tops above a wandering line are snow.
    const float ridgeNoise = 1 - std::abs(2 * Fractal(p.x * 0.0035f, 4, 31, 4) - 1);
    const float ridge = 1180 - 330 * ridgeNoise;
    const float shade = Fractal(p.x * 0.02f, p.y * 0.01f, 32, 3);
    const Colour rock = Scaled(t.far, 0.95f + 0.15f * shade);
    const float snowLine = ridge + 90 + 60 * Fractal(p.x * 0.01f, 2, 33, 3);
    c = Mix(c, Mix(rock, Hex(0xffffff), 1 - SmoothStep(snowLine - 8, snowLine + 8, p.y)), Below(p, ridge));
    const float shore = 1460 + 40 * std::sin(p.x / 260);
    const Colour ice = Scaled(t.near, 1.05f + 0.1f * Fractal(p.x * 0.01f, p.y * 0.04f, 34, 3));
    c = Mix(c, Mix(ice, Hex(0xf4fbff), 0.5f * SmoothStep(shore + 300, 1920, p.y)), Below(p, shore));
    // Falling snow: sparse soft dots.
    const float cell = 64;
    const float fx = std::floor(p.x / cell), fy = std::floor(p.y / cell);
    const auto ix = static_cast<uint32_t>(fx), iy = static_cast<uint32_t>(fy);
    if (Hash01(ix, iy, 35) > 0.6f) {
        const Vec2 f{(fx + 0.2f + 0.6f * Hash01(ix, iy, 36)) * cell,
                     (fy + 0.2f + 0.6f * Hash01(ix, iy, 37)) * cell};
        const float r = 2.5f + 3 * Hash01(ix, iy, 38);
        c = Mix(c, Hex(0xffffff), 0.8f * Coverage(Circle(p, f, r), 2.0f));
    }
    return c;
}

Colour Space(const Theme& t, Vec2 p) {
    Colour c = Sky(t, p);
    const float nebula = Fractal(p.x * 0.0025f, p.y * 0.0025f, 41, 5);
    const float nebula2 = Fractal(p.x * 0.004f + 7, p.y * 0.004f, 42, 4);
    c = Mix(c, Hex(0xb04a8c), 0.45f * SmoothStep(0.5f, 0.75f, nebula));
    c = Mix(c, Hex(0x3f7fc4), 0.3f * SmoothStep(0.55f, 0.8f, nebula2));
    const float cell = 36;
    const float fx = std::floor(p.x / cell), fy = std::floor(p.y / cell);
    const auto ix = static_cast<uint32_t>(fx), iy = static_cast<uint32_t>(fy);
    if (Hash01(ix, iy, 43) > 0.55f) {
        const Vec2 f{(fx + 0.5f + 0.4f * (Hash01(ix, iy, 44) - 0.5f)) * cell,
                     (fy + 0.5f + 0.4f * (Hash01(ix, iy, 45) - 0.5f)) * cell};
        const float r = 0.8f + 2.2f * std::pow(Hash01(ix, iy, 46), 3.f);
        const float d = std::hypot(p.x - f.x, p.y - f.y);
        c = Mix(c, Hex(0xfff8e8), std::min(1.f, Coverage(d - r, 1.2f) + 0.5f * std::exp(-d / (r * 2.5f))));
    }
    // A warm ringed planet in the top corner and a low moon at the bottom.
    const Vec2 planet{830, 330};
    const float pd = Circle(p, planet, 150);
    const float lit = std::clamp(1.1f - ((p.x - planet.x) + (p.y - planet.y)) / 300, 0.25f, 1.2f);
    const float bands =
        0.08f * std::sin((p.y - planet.y) / 14 + 3 * Fractal(p.x * 0.01f, p.y * 0.02f, 47, 2));
    const auto ringAt = [&](Vec2 q) {
        const float rx = (q.x - planet.x) * 0.96f + (q.y - planet.y) * 0.28f;
        const float ry = -(q.x - planet.x) * 0.28f + (q.y - planet.y) * 0.96f;
        return std::hypot(rx / 1.0f, ry / 0.28f);
    };
    const float ring = ringAt(p);
    const bool ringFront = (-(p.x - planet.x) * 0.28f + (p.y - planet.y) * 0.96f) > 0;
    const float ringCover = SmoothStep(205, 210, ring) * (1 - SmoothStep(265, 270, ring));
    if (!ringFront) c = Mix(c, Hex(0xf0c48a), 0.7f * ringCover);
    c = Mix(c, Scaled(Hex(0xe8935a), lit + bands), Coverage(pd, 1.5f));
    if (ringFront) c = Mix(c, Hex(0xf0c48a), 0.8f * ringCover);
    const float moon = Circle(p, {180, 1780}, 260);
    c = Mix(c, Scaled(Hex(0x8a79b8), 0.8f + 0.3f * Fractal(p.x * 0.02f, p.y * 0.02f, 48, 3)),
            Coverage(moon, 1.5f));
    return c;
}

Colour Planks(Vec2 p) {
    // Home screen: a wall of warm vertical planks with dark seams, lit from above.
    const WoodStyle wood{Hex(0xc98a52), Hex(0x8c5128), 16, 1.2f, 0.3f};
    constexpr float plank = 180;
    const float index = std::floor(p.x / plank);
    const float seam = std::min(p.x - index * plank, (index + 1) * plank - p.x);
    Colour c = WoodAt(wood, p, 51 + static_cast<uint32_t>(index) * 7, true);
    c = Scaled(c, 0.85f + 0.1f * Hash01(static_cast<uint32_t>(index), 1, 52));
    c = Scaled(c, 0.45f + 0.55f * SmoothStep(0, 6, seam) + 0.12f * (1 - SmoothStep(6, 16, seam)));
    return c;
}

Image PaintBackdrop(const std::function<Colour(Vec2)>& colour, float vignette) {
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float dx = (p.x - kWidth / 2.f) / kWidth, dy = (p.y - kHeight / 2.f) / kHeight;
            Colour c = Scaled(colour(p), 1 - vignette * (dx * dx + dy * dy) * 2);
            c.a = 1;
            image.Set(x, y, c);
        }
    return image;
}

}  // namespace

void AddBackdropArt(std::vector<Artwork>& list) {
    using Painter = Colour (*)(const Theme&, Vec2);
    static const Painter painters[] = {Meadow, Dunes, Glacier, Space};
    for (const Theme& theme : Themes()) {
        const Painter paint = painters[static_cast<int>(theme.backdrop)];
        list.push_back({"Sprites/Themes/" + theme.name + "/Background", [&theme, paint] {
                            return PaintBackdrop([&](Vec2 p) { return paint(theme, p); }, 0.25f);
                        }});
    }
    list.push_back({"Sprites/Home/Background", [] { return PaintBackdrop(Planks, 0.6f); }});
}

}  // namespace artgen
