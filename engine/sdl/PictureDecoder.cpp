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
    for (std::thread& worker : workers_)
        worker.join();
    for (auto& [file, picture] : done_)
        if (picture.surface) SDL_FreeSurface(picture.surface);
}

void PictureDecoder::Prefetch(const std::vector<std::filesystem::path>& files) {
    IMG_Init(IMG_INIT_PNG);  // once, here: the workers then only decode
    for (const auto& file : files) {
        if (std::find(pending_.begin(), pending_.end(), file) != pending_.end()) {
            std::lock_guard lock(mutex_);
            if (taken_.erase(file) == 0) continue;  // on its way, or decoded and waiting
        } else {
            pending_.push_back(file);
        }
        workers_.emplace_back([this, file] {
            DecodedPicture picture = DecodePng(file);
            std::lock_guard lock(mutex_);
            done_[file] = picture;
            decoded_.notify_all();
        });
    }
}

bool PictureDecoder::Holds(const std::filesystem::path& file) {
    if (std::find(pending_.begin(), pending_.end(), file) == pending_.end()) return false;
    std::lock_guard lock(mutex_);
    return taken_.count(file) == 0;
}

DecodedPicture PictureDecoder::Take(const std::filesystem::path& file) {
    const bool prefetched = std::find(pending_.begin(), pending_.end(), file) != pending_.end();
    if (!prefetched) return DecodePng(file);
    std::unique_lock lock(mutex_);
    decoded_.wait(lock, [&] { return done_.count(file) > 0 || taken_.count(file) > 0; });
    if (auto it = done_.find(file); it != done_.end()) {
        DecodedPicture picture = it->second;
        done_.erase(it);
        taken_.insert(file);
        return picture;
    }
    lock.unlock();
    return DecodePng(file);  // taken once already
}

}  // namespace engine::sdl
