/*
 * Gives shapes as signed distances, negative inside and positive outside, in the units of the
 * points passed in. Coverage turns such a distance into an antialiased edge, and Outward samples a
 * shape around a point to find which way its edge faces.
 */
#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

float RoundedBox(Vec2 p, Vec2 centre, Vec2 halfSize, float radius) {
    // Measured from the box shrunk by the radius: for half size 47 and radius 6, a point 47 right
    // of the centre gives qx = 6, and 6 - 6 = 0 puts it on the edge.
    const float qx = std::abs(p.x - centre.x) - halfSize.x + radius;
    const float qy = std::abs(p.y - centre.y) - halfSize.y + radius;
    const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float Circle(Vec2 p, Vec2 centre, float radius) {
    return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    const size_t n = v.size();
    float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    float s = 1;
    for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e{v[j].x - v[i].x, v[j].y - v[i].y};
        const Vec2 w{p.x - v[i].x, p.y - v[i].y};
        const float t = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.f, 1.f);
        const Vec2 b{w.x - e.x * t, w.y - e.y * t};
        d = std::min(d, b.x * b.x + b.y * b.y);
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Each edge crossed by a horizontal ray from p flips the sign, so an odd count means
        // inside and either winding works.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

float Heart(Vec2 p, Vec2 centre, float size) {
    // The formula works on a heart one unit tall with its tip at the origin, y up.
    const float scale = size;
    float x = std::abs(p.x - centre.x) / scale;
    // Centre y 31 and size 44 put the tip at p.y 53, where y becomes 0.
    float y = (centre.y - p.y) / scale + 0.5f;
    if (y + x > 1) {
        return (std::hypot(x - 0.25f, y - 0.75f) - std::sqrt(2.f) / 4) * scale;
    }
    const float a = std::hypot(x, y - 1);
    const float m = 0.5f * std::max(x + y, 0.f);
    const float b = std::hypot(x - m, y - m);
    return std::sqrt(std::min(a * a, b * b)) * (x - y < 0 ? -1.f : 1.f) * scale;
}

float Coverage(float distance, float pixel) {
    // The outline itself gives 0.5, reaching 1 half a pixel inside and 0 half a pixel outside.
    return std::clamp(0.5f - distance / pixel, 0.f, 1.f);
}

Vec2 Outward(const Shape& shape, Vec2 p, float step) {
    const float dx = shape({p.x + step, p.y}) - shape({p.x - step, p.y});
    const float dy = shape({p.x, p.y + step}) - shape({p.x, p.y - step});
    const float length = std::hypot(dx, dy);
    // A flat spot has no direction; the zero vector avoids dividing by a vanishing length.
    if (length < 1e-6f) return {0, 0};
    return {dx / length, dy / length};
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

}  // namespace artgen
