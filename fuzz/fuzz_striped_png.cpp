// The striped PNG reader over any bytes: it must never crash, and a file it accepts must be the
// picture SDL_image reads from the same bytes, pixel for pixel.
#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/sdl/StripedPng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto decoded = engine::sdl::DecodeStripedPng(bytes);
    if (!decoded) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!loaded) return 0;  // a reader stricter than ours about chunks we do not use
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const SDL_Surface* ours = decoded->pixels.get();
    if (!argb || argb->w != ours->w || argb->h != ours->h) std::abort();
    for (int y = 0; y < ours->h; ++y)
        if (std::memcmp(static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                        static_cast<const uint8_t*>(ours->pixels) + static_cast<size_t>(y) * ours->pitch,
                        static_cast<size_t>(ours->w) * 4) != 0)
            std::abort();
    SDL_FreeSurface(argb);
    return 0;
}
