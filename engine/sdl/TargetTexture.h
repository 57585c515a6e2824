#pragma once
// A texture drawn once by the renderer itself (a composed layer, a stretched panel middle): made
// as a render target, cleared to transparent so that what is drawn keeps its own alpha, then
// drawn into, with the renderer's target and draw colour given back afterwards.
#include <functional>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// A new width × height texture with `draw`'s pixels, or null (and nothing left behind) when it
// cannot be made or drawn into, or when `draw` returns false.
SDL_Texture* DrawIntoNewTexture(SDL_Renderer* renderer, int width, int height,
                                const std::function<bool()>& draw);

}  // namespace engine::sdl
