#pragma once
// Tiles of one opaque colour, for the software renderer's flat rectangles (a dialog's dimmer, plain
// overlays). SDL's software renderer blends a filled rectangle pixel by pixel in plain C, about four
// times slower than it blends an unscaled copy of a picture without an alpha channel under a global
// alpha, which it does with SIMD. So a flat rectangle on whole pixels is drawn as copies of a tile of
// its colour with the rectangle's alpha. Tiles are small (kSize square) and made once per colour;
// a colour not drawn for a few seconds lets its tile go.
#include <SDL.h>

#include <map>

namespace engine::sdl {

class SolidTiles {
  public:
    explicit SolidTiles(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SolidTiles();
    SolidTiles(const SolidTiles&) = delete;
    SolidTiles& operator=(const SolidTiles&) = delete;

    // The tile of this colour (0xRRGGBB), nullptr when the renderer cannot make one.
    SDL_Texture* Get(unsigned rgb);
    void EndFrame();

    static constexpr int kSize = 256;  // a power of two: a part of a tile is an exact texture coordinate
    static constexpr int kKeepFrames = 300;

  private:
    struct Tile {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::map<unsigned, Tile> tiles_;
    long frame_ = 0;
};

}  // namespace engine::sdl
