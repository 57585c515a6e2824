#include "engine/sdl/SolidTiles.h"

#include <vector>

namespace engine::sdl {

SolidTiles::~SolidTiles() {
    for (auto& [rgb, tile] : tiles_)
        if (tile.texture) SDL_DestroyTexture(tile.texture);
}

SDL_Texture* SolidTiles::Get(unsigned rgb) {
    rgb &= 0xffffff;
    if (auto it = tiles_.find(rgb); it != tiles_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    // No alpha channel: only then does SDL take its fast path for a copy under a global alpha.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    if (texture) {
        const std::vector<Uint32> pixels(static_cast<size_t>(kSize) * kSize, 0xff000000u | rgb);
        if (SDL_UpdateTexture(texture, nullptr, pixels.data(), kSize * 4) != 0) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    tiles_[rgb] = {texture, frame_};  // a failure is remembered too, so it is not tried every frame
    return texture;
}

void SolidTiles::EndFrame() {
    ++frame_;
    for (auto it = tiles_.begin(); it != tiles_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = tiles_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
