/*
 * Records a frame's drawing as an ordered list of calls, so it can be compared with another frame,
 * measured, moved, and submitted whole or in ranges. A call is either geometry, whose vertices and
 * indices sit in two arrays shared by the whole list, or a plain copy of a texture rectangle, told
 * apart by a vertex count of zero. Calls refer to the arrays by offset, so the three containers
 * grow and are cleared together.
 */
#include "engine/sdl/DrawCalls.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::sdl {

void DrawCalls::Clear() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawCalls::Add(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                    const std::vector<int>& indices, bool wholePixels) {
    // A call without vertices would be taken for a copy everywhere else, so empty geometry is
    // dropped here.
    if (vertices.empty() || indices.empty()) return;
    calls_.push_back({texture,
                      blend,
                      vertices_.size(),
                      vertices.size(),
                      indices_.size(),
                      indices.size(),
                      {},
                      {},
                      wholePixels && texture});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices are stored as given, counted from the call's own first vertex; Submit and
    // GrowOverCutTriangles add that offset.
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawCalls::AddCopy(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& from, SDL_Point to) {
    // Empty strips are expected: ComposedLayers::Draw passes a zero-width one wherever a band has
    // no opaque run or no rim.
    if (!texture || from.w <= 0 || from.h <= 0) return;
    calls_.push_back(
        {texture, blend, vertices_.size(), 0, indices_.size(), 0, from, {to.x, to.y, from.w, from.h}, true});
}

bool DrawCalls::Same(size_t call, const DrawCalls& other, size_t otherCall) const {
    const Call& a = calls_[call];
    const Call& b = other.calls_[otherCall];
    // Equal counts are checked first, so the comparisons below cannot read past the other call's
    // range. Offsets are left out, as the same call may sit elsewhere in the other frame's arrays.
    if (a.texture != b.texture || a.blend != b.blend || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount)
        return false;
    // Copies are settled here because their vertex offset may be the end of the array, where there
    // is no element to point at.
    if (a.vertexCount == 0) return SDL_RectEquals(&a.from, &b.from) && SDL_RectEquals(&a.to, &b.to);
    // Bit for bit: SDL_Vertex is floats and bytes without padding, and equal bits draw equal pixels.
    return std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex],
                       a.vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                      other.indices_.begin() + b.firstIndex);
}

size_t DrawCalls::CommonPrefix(const DrawCalls& other) const {
    const size_t n = std::min(size(), other.size());
    size_t same = 0;
    while (same < n && Same(same, other, same))
        ++same;
    return same;
}

// Leaving out the first skip calls keeps the suffix from counting a call of the common prefix
// again. With frames of 2 and 3 identical calls and skip 2, the result is 0, and the longer
// frame's extra call still counts as changed.
size_t DrawCalls::CommonSuffix(const DrawCalls& other, size_t skip) const {
    const size_t n = std::min(size(), other.size());
    size_t same = 0;
    while (same + skip < n && Same(size() - 1 - same, other, other.size() - 1 - same))
        ++same;
    return same;
}

void DrawCalls::Submit(SDL_Renderer* renderer, size_t from, size_t to) const {
    for (size_t i = from; i < to && i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        // The blend mode belongs to the texture, and one texture may be recorded with several
        // modes, so it is set before each call.
        if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
        if (c.vertexCount == 0) {
            SDL_RenderCopy(renderer, c.texture, &c.from, &c.to);
            continue;
        }
        SDL_RenderGeometry(renderer, c.texture, &vertices_[c.firstVertex], static_cast<int>(c.vertexCount),
                           &indices_[c.firstIndex], static_cast<int>(c.indexCount));
    }
}

SDL_Rect DrawCalls::Bounds(size_t call) const {
    const Call& c = calls_[call];
    if (c.vertexCount == 0) return c.to;
    float left = vertices_[c.firstVertex].position.x, right = left;
    float top = vertices_[c.firstVertex].position.y, bottom = top;
    for (size_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
        const SDL_FPoint p = vertices_[v].position;
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    // Rounds outward and adds a pixel on each side, so edge pixels stay inside the box: x from
    // 10.2 to 20.5 gives a left of 9 and a width of 13.
    const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

bool DrawCalls::GrowOverCutTriangles(size_t call, const SDL_Rect& within, SDL_Rect& area) const {
    const Call& c = calls_[call];
    bool grew = false;
    // Area grows during the walk, so later triangles meet the larger box but earlier ones are not
    // looked at again; GrowOverUncuttable repeats until nothing grows. A copy has no indices and
    // never grows it.
    for (size_t t = c.firstIndex; t + 2 < c.firstIndex + c.indexCount; t += 3) {
        float left = 0, top = 0, right = 0, bottom = 0;
        for (size_t k = 0; k < 3; ++k) {
            const SDL_FPoint p = vertices_[c.firstVertex + static_cast<size_t>(indices_[t + k])].position;
            left = k ? std::min(left, p.x) : p.x, right = k ? std::max(right, p.x) : p.x;
            top = k ? std::min(top, p.y) : p.y, bottom = k ? std::max(bottom, p.y) : p.y;
        }
        const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
        const SDL_Rect bounds{x, y, static_cast<int>(std::ceil(right)) + 1 - x,
                              static_cast<int>(std::ceil(bottom)) + 1 - y};
        SDL_Rect inside, cut;
        // A triangle is skipped when it misses the area or already lies wholly in it, within the
        // limits. One spanning x 0 to 20 against an area from 10 to 30 is cut, and the area
        // becomes 0 to 30.
        if (!SDL_IntersectRect(&bounds, &within, &inside) || !SDL_IntersectRect(&inside, &area, &cut) ||
            SDL_RectEquals(&cut, &inside))
            continue;
        SDL_UnionRect(&area, &inside, &area);
        grew = true;
    }
    return grew;
}

bool DrawCalls::Bounds(SDL_Rect& out) const {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    auto take = [&](float x0, float y0, float x1, float y1) {
        // The first box sets the extremes; starting from the zeros would pull the window's origin
        // into the result.
        left = any ? std::min(left, x0) : x0;
        top = any ? std::min(top, y0) : y0;
        right = any ? std::max(right, x1) : x1;
        bottom = any ? std::max(bottom, y1) : y1;
        any = true;
    };
    for (const Call& c : calls_) {
        if (c.vertexCount == 0) {
            take(static_cast<float>(c.to.x), static_cast<float>(c.to.y), static_cast<float>(c.to.x + c.to.w),
                 static_cast<float>(c.to.y + c.to.h));
            continue;
        }
        for (size_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
            const SDL_FPoint p = vertices_[v].position;
            take(p.x, p.y, p.x, p.y);
        }
    }
    if (!any) return false;
    // No extra pixel here, unlike the bounds of a single call: ComposedLayers::Compose takes this
    // box as the texture's exact size and place.
    const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
    out = {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
    return out.w > 0 && out.h > 0;
}

void DrawCalls::Move(int dx, int dy) {
    const auto fx = static_cast<float>(dx), fy = static_cast<float>(dy);
    // Every vertex belongs to one call, so a single pass moves all geometry. Copies move only
    // their destination, since their source is a place in the texture.
    for (SDL_Vertex& v : vertices_) {
        v.position.x += fx;
        v.position.y += fy;
    }
    for (Call& c : calls_)
        if (c.vertexCount == 0) {
            c.to.x += dx;
            c.to.y += dy;
        }
}

}  // namespace engine::sdl
