#pragma once
// The stretched middles of sliced pictures (a dialog's panel, a wide button), for the software
// renderer. SDL stretches a picture pixel by pixel in plain C, blending as it goes: a dialog panel's
// middle, a third of a million pixels at 720 × 1280, costs 3–4 ms each frame it is drawn, and while
// the dialog slides in or fades it is drawn every frame. An opaque middle is stretched once into a
// texture of its drawn size instead, and frames copy that unscaled: a fraction of the cost, and a copy
// is drawn the same under any clip, so a partial redraw may cut it.
//
// The texture holds exactly the pixels the stretch puts on screen: it is made by the same stretch of
// the same part of the picture to the same size (only moved to the texture's corner), and an opaque
// pixel blended over anything is itself. A tint or fade is applied when the texture is copied, as it
// would have been while stretching. A middle with a translucent pixel is never used this way.
//
// A middle asked for at a size it was not asked for the frame before is stretched as before, and made
// only when asked for at the same size in the next frame too: a panel growing frame by frame makes
// none. Textures are never changed once made; one not asked for in kKeepFrames frames is let go.
#include <SDL.h>

#include <cstddef>
#include <map>
#include <tuple>

namespace engine {
struct Sprite;
}

namespace engine::sdl {

class StretchedCentres {
  public:
    explicit StretchedCentres(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~StretchedCentres();
    StretchedCentres(const StretchedCentres&) = delete;
    StretchedCentres& operator=(const StretchedCentres&) = delete;

    // What one middle is: the sprite, the rendering of it that is stretched (texture and its size),
    // the part of that texture in texture coordinates, and the size it is stretched to in pixels.
    struct Middle {
        const Sprite* sprite = nullptr;
        SDL_Texture* picture = nullptr;
        int pictureWidth = 0, pictureHeight = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates, top-left and bottom-right
        int width = 0, height = 0;
    };
    // The middle stretched into a texture of its own, opaque, or nullptr: draw it stretched.
    SDL_Texture* Get(const Middle& middle);
    void EndFrame();
    // How many middles have been made since the renderer was made.
    size_t madeCount() const { return made_; }

    static constexpr int kKeepFrames = 30;
    // Middles smaller than this many pixels cost too little to stretch to be worth a texture.
    static constexpr int kMinPixels = 64 * 64;

  private:
    using Key = std::tuple<const Sprite*, SDL_Texture*, int, int, float, float, float, float, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        bool unusable = false;  // translucent somewhere, or it could not be made
        long firstAsked = 0, lastAsked = 0;
    };
    SDL_Texture* Make(const Middle& middle);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    long frame_ = 0;
    size_t made_ = 0;
};

}  // namespace engine::sdl
