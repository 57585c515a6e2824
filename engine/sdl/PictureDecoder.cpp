#include "engine/sdl/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine::sdl {

bool AllOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

DecodedPicture DecodePng(const std::filesystem::path& file) {
    DecodedPicture result;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        result.error = IMG_GetError();
        return result;
    }
    // One 32-bit layout for every picture: textures then need no conversion when drawn.
    result.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (result.surface)
        result.opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || AllOpaque(result.surface);
    else
        result.error = SDL_GetError();
    SDL_FreeSurface(loaded);
    return result;
}

PictureDecoder::~PictureDecoder() {
    if (worker_.joinable()) worker_.join();
    for (auto& [file, picture] : done_)
        if (picture.surface) SDL_FreeSurface(picture.surface);
}

void PictureDecoder::Prefetch(std::vector<std::filesystem::path> files) {
    if (worker_.joinable() || files.empty()) return;
    pending_ = std::move(files);
    worker_ = std::thread([this, files = pending_] {
        for (const auto& file : files) {
            DecodedPicture picture = DecodePng(file);
            std::lock_guard lock(mutex_);
            done_[file] = picture;
        }
    });
}

DecodedPicture PictureDecoder::Take(const std::filesystem::path& file) {
    const bool prefetched = std::find(pending_.begin(), pending_.end(), file) != pending_.end();
    if (!prefetched) return DecodePng(file);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (auto it = done_.find(file); it != done_.end()) {
                DecodedPicture picture = it->second;
                done_.erase(it);
                return picture;
            }
        }
        if (worker_.joinable()) {
            worker_.join();  // the worker is still on it; the rest of its work is needed soon anyway
        } else {
            return DecodePng(file);  // taken once already
        }
    }
}

}  // namespace engine::sdl
