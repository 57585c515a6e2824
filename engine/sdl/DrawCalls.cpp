#include "engine/sdl/DrawCalls.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

void DrawCalls::Clear() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawCalls::Add(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                    const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    calls_.push_back({texture, blend, vertices_.size(), vertices.size(), indices_.size(), indices.size()});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

bool DrawCalls::Same(size_t call, const DrawCalls& other) const {
    const Call& a = calls_[call];
    const Call& b = other.calls_[call];
    if (a.texture != b.texture || a.blend != b.blend || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount)
        return false;
    // Bit for bit: SDL_Vertex is floats and bytes without padding, and equal bits draw equal pixels.
    return std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex],
                       a.vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::equal(indices_.begin() + a.firstIndex, indices_.begin() + a.firstIndex + a.indexCount,
                      other.indices_.begin() + b.firstIndex);
}

size_t DrawCalls::CommonPrefix(const DrawCalls& other) const {
    const size_t n = std::min(size(), other.size());
    size_t same = 0;
    while (same < n && Same(same, other))
        ++same;
    return same;
}

void DrawCalls::Submit(SDL_Renderer* renderer, size_t from, size_t to) const {
    for (size_t i = from; i < to && i < calls_.size(); ++i) {
        const Call& c = calls_[i];
        if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_RenderGeometry(renderer, c.texture, &vertices_[c.firstVertex], static_cast<int>(c.vertexCount),
                           &indices_[c.firstIndex], static_cast<int>(c.indexCount));
    }
}

}  // namespace engine::sdl
