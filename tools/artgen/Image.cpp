/*
 * Provides colour arithmetic and a row-by-row pixel buffer that starts fully transparent. Draw
 * sends each source pixel through Blend, which clips it to the picture and composites it. Blurred
 * runs its passes on a copy, so the source picture stays unchanged.
 */
#include "tools/artgen/Image.h"

#include <algorithm>

namespace artgen {

// t is not clamped, so values outside 0 to 1 extrapolate beyond the two colours.
Colour Mix(Colour from, Colour to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Colour Scaled(Colour c, float brightness) {
    return {std::clamp(c.r * brightness, 0.f, 1.f), std::clamp(c.g * brightness, 0.f, 1.f),
            std::clamp(c.b * brightness, 0.f, 1.f), c.a};
}

Colour WithAlpha(Colour c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

Colour Hex(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

void Image::Blend(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a <= 0) return;
    Colour& d = pixels_[static_cast<size_t>(y) * width_ + x];
    // Straight colours need the division by the combined alpha: half-opaque white over half-opaque
    // black gives a = 0.75 and a channel of 0.5 / 0.75, about 0.67.
    const float a = c.a + d.a * (1 - c.a);
    if (a <= 0) return;
    auto channel = [&](float s, float t) { return (s * c.a + t * d.a * (1 - c.a)) / a; };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), a};
}

void Image::Draw(const Image& top, int left, int topRow) {
    for (int y = 0; y < top.Height(); ++y)
        for (int x = 0; x < top.Width(); ++x)
            Blend(left + x, topRow + y, top.At(x, y));
}

namespace {

// One box pass along rows (stepX 1) or columns; colours are weighted by alpha so that a transparent
// border never darkens the edge of a soft shape.
void BoxPass(std::vector<Colour>& px, int w, int h, int radius, bool alongRows) {
    const int lines = alongRows ? h : w;
    const int length = alongRows ? w : h;
    // Results collect here first, because writing straight into px would feed already blurred
    // values to the next pixels of the line.
    std::vector<Colour> line(length);
    for (int l = 0; l < lines; ++l) {
        auto index = [&](int i) {
            return alongRows ? static_cast<size_t>(l) * w + i : static_cast<size_t>(i) * w + l;
        };
        for (int i = 0; i < length; ++i) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int j = i + k;
                if (j < 0 || j >= length) continue;
                const Colour& c = px[index(j)];
                r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
            }
            // The full window width divides even where neighbours beyond the picture were skipped,
            // so they count as transparent: at radius 1 the end of an opaque row drops to 2 / 3
            // alpha.
            const float n = 2.f * radius + 1;
            line[i] = a > 0 ? Colour{r / a, g / a, b / a, a / n} : Colour{};
        }
        for (int i = 0; i < length; ++i)
            px[index(i)] = line[i];
    }
}

}  // namespace

Image Image::Blurred(int radius) const {
    Image out = *this;
    // Half the radius, at least 1: 13 becomes 6, and three rounds reach 18 pixels out.
    const int pass = std::max(1, radius / 2);
    for (int i = 0; i < 3; ++i) {
        BoxPass(out.pixels_, width_, height_, pass, true);
        BoxPass(out.pixels_, width_, height_, pass, false);
    }
    return out;
}

}  // namespace artgen
