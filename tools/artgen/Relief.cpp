/*
 * Turns signed distances into shaded pixels and soft shadows. PaintRelief samples the shape at
 * each pixel centre, adjusts the surface colour by sheen, bevel and rim, then blends it by
 * coverage. PaintShadow fills a separate layer, blurs it and draws it over the image, so a shadow
 * must be painted before the face it lies under.
 */
#include "tools/artgen/Relief.h"

#include <algorithm>
#include <cmath>

namespace artgen {

View SquareView(float units, int pixels) {
    return {units / static_cast<float>(pixels), {0, 0}};
}

void PaintRelief(Image& image, const View& view, const Shape& shape, const Surface& surface) {
    const float pixel = view.unitsPerPixel;
    const Vec2 towardsLight{-0.6f, -0.8f};  // the light sits at the top left
    float top = 1e9f, bottom = -1e9f;
    for (int y = 0; y < image.Height(); ++y) {
        const Vec2 p = view.Point(0, y);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Vec2 p = view.Point(x, y);
            const float d = shape(p);
            const float cover = Coverage(d, pixel);
            if (cover <= 0) continue;
            Colour c = surface.colour(p);
            // The gradient spans the whole picture, not the shape: sheen 0.12 gives about 1.06 at
            // the top and 0.94 at the bottom.
            float light = 1 + surface.sheen * (0.5f - (p.y - top) / std::max(1.f, bottom - top));
            const float inside = -d;
            if (inside < surface.bevel) {
                const Vec2 n = Outward(shape, p, pixel * 0.5f);
                // A rounded profile: steep at the edge, flattening towards the face.
                const float slope = std::pow(1 - std::max(0.f, inside) / surface.bevel, 1.6f);
                // This is 1 where the edge faces the light and -1 opposite, so a negative height
                // swaps the lit and shaded sides.
                const float facing = n.x * towardsLight.x + n.y * towardsLight.y;
                light += surface.height * slope * facing;
            }
            light *= 1 - surface.rim * (1 - SmoothStep(0, 1.6f * std::max(pixel, 0.6f), inside));
            c = Scaled(c, light);
            c.a *= cover;
            image.Blend(x, y, c);
        }
    }
}

void PaintShadow(Image& image, const View& view, const Shape& shape, Colour colour, float blur) {
    Image layer(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const float cover = Coverage(shape(view.Point(x, y)), view.unitsPerPixel);
            if (cover > 0) layer.Set(x, y, WithAlpha(colour, colour.a * cover));
        }
    // Blur in pixels: 10 units, with 126 units across 160 pixels, is 12.7, rounded to 13.
    const int radius = std::max(1, static_cast<int>(std::lround(blur / view.unitsPerPixel)));
    image.Draw(layer.Blurred(radius), 0, 0);
}

}  // namespace artgen
