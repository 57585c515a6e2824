/*
 * Keeps opaque stretched middles as ready textures, so that repeated frames can copy them. Get
 * tracks by exact key how long a middle has been asked for without a pause and calls Make from the
 * second frame on; nullptr tells the caller to stretch it itself. EndFrame must run once per
 * frame, since both that test and eviction count its frames.
 */
#include "engine/sdl/StretchedCentres.h"

#include <algorithm>
#include <vector>

#include "engine/sdl/TargetTexture.h"

namespace engine::sdl {

StretchedCentres::~StretchedCentres() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* StretchedCentres::Get(const Middle& middle) {
    if (!middle.picture || middle.width <= 0 || middle.height <= 0 ||
        middle.width * middle.height < kMinPixels)
        return nullptr;
    const Key key{middle.sprite, middle.picture, middle.pictureWidth, middle.pictureHeight, middle.u0,
                  middle.v0,     middle.u1,      middle.v1,           middle.width,         middle.height};
    auto [it, added] = entries_.try_emplace(key);
    Entry& entry = it->second;
    // First asked in frame 10, a middle is made in frame 11. If it had no texture and was next
    // asked in frame 13, the count would restart there. The added test is needed in the earliest
    // frames, when a new entry's zero lastAsked looks recent.
    if (added || entry.lastAsked < frame_ - 1) entry.firstAsked = frame_;  // new, or after a pause
    entry.lastAsked = frame_;
    if (!entry.texture && !entry.unusable && entry.firstAsked < frame_) {
        entry.texture = Make(middle);
        entry.unusable = !entry.texture;
    }
    return entry.texture;
}

SDL_Texture* StretchedCentres::Make(const Middle& middle) {
    SDL_Texture* texture = DrawIntoNewTexture(renderer_, middle.width, middle.height, [&] {
        // The quad the renderer draws for a middle (corners clockwise from the top-left, as its
        // meshes are), untinted and at the texture's corner: the same stretch of the same pixels.
        const auto w = static_cast<float>(middle.width), h = static_cast<float>(middle.height);
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex quad[4] = {{{0, 0}, white, {middle.u0, middle.v0}},
                                    {{w, 0}, white, {middle.u1, middle.v0}},
                                    {{w, h}, white, {middle.u1, middle.v1}},
                                    {{0, h}, white, {middle.u0, middle.v1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetTextureBlendMode(middle.picture, SDL_BLENDMODE_BLEND);
        if (SDL_RenderGeometry(renderer_, middle.picture, quad, 4, indices, 6) != 0) return false;
        // Over the cleared texture a blended pixel keeps its own alpha: opaque only where it is.
        std::vector<Uint32> pixels(static_cast<size_t>(middle.width) * static_cast<size_t>(middle.height));
        // In this packed format alpha is the top byte: 0x80336699 >> 24 is 0x80, and one such
        // pixel rejects the middle.
        return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                    middle.width * 4) == 0 &&
               std::all_of(pixels.begin(), pixels.end(), [](Uint32 p) { return (p >> 24) == 0xff; });
    });
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    ++made_;
    return texture;
}

// Entries without a texture expire too, clearing the sizes a growing panel passed through and
// letting an unusable middle be tried afresh.
void StretchedCentres::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastAsked > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
