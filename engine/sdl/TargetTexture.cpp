/*
 * Points the renderer at a fresh texture while one callback draws, and passes ownership to the
 * caller only if the switch and callback succeed.
 */
#include "engine/sdl/TargetTexture.h"

#include <SDL.h>

namespace engine::sdl {

SDL_Texture* DrawIntoNewTexture(SDL_Renderer* renderer, int width, int height,
                                const std::function<bool()>& draw) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    // Read before the switch, so a call nested inside another texture's drawing returns to that
    // texture.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    bool drawn = SDL_SetRenderTarget(renderer, texture) == 0;
    if (drawn) {
        SDL_RenderSetClipRect(renderer, nullptr);
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // Put back before draw runs, so it starts with the caller's colour, not the clear's.
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        drawn = draw();
        SDL_SetRenderTarget(renderer, target);
    }
    if (drawn) return texture;
    SDL_DestroyTexture(texture);
    return nullptr;
}

}  // namespace engine::sdl
