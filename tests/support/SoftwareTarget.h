#pragma once
// A software renderer drawing into a surface of its own, and the pixels it shows: what the offscreen
// window and screenshots get, without a window.
#include <SDL.h>

#include <vector>

namespace testsupport {

struct SoftwareTarget {
    SoftwareTarget(int width, int height, Uint32 format = SDL_PIXELFORMAT_RGB888)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    // The pixels' channels; a layout without alpha has a padding byte that nothing shows.
    std::vector<Uint32> Pixels() {
        SDL_RenderFlush(renderer);
        const SDL_PixelFormat* f = surface->format;
        const Uint32 shown = f->Rmask | f->Gmask | f->Bmask | f->Amask;
        std::vector<Uint32> pixels;
        pixels.reserve(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                              static_cast<size_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                pixels.push_back(row[x] & shown);
        }
        return pixels;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace testsupport
