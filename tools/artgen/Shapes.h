#pragma once
// Signed distances to the shapes the art is made of (negative inside, in the caller's units), after
// Inigo Quilez's well-known formulas. Painters turn a distance into antialiased coverage and into the
// slope of a bevel, so one shape description gives both a crisp edge and its lighting.
#include <functional>
#include <vector>

namespace artgen {

struct Vec2 {
    float x = 0, y = 0;
};

using Shape = std::function<float(Vec2)>;

float RoundedBox(Vec2 p, Vec2 centre, Vec2 halfSize, float radius);
float Circle(Vec2 p, Vec2 centre, float radius);
float Polygon(Vec2 p, const std::vector<Vec2>& points);
float Heart(Vec2 p, Vec2 centre, float size);  // size: full height of the heart

// Coverage of a pixel whose centre lies at signed distance `distance`, for pixels `pixel` units wide.
float Coverage(float distance, float pixel);

// The outward direction of the shape at p (unit length), from central differences.
Vec2 Outward(const Shape& shape, Vec2 p, float step);

float SmoothStep(float edge0, float edge1, float x);

}  // namespace artgen
