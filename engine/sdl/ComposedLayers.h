#pragma once
// The software renderer's composed parts (engine/ComposedLayer.h): each is drawn once into a texture
// of its own, and later frames copy that texture instead of blending every piece again — a plain copy
// where it is opaque, its translucent rim blended. The texture follows its part: when every piece has
// moved by the same amount (a board shaking) the same texture is copied there, at the nearest whole
// pixel. It is composed again when a piece looks different or moves against the others, when the
// window changes size, and when the part comes to rest anywhere but where it was composed, so a still
// part always shows exactly the pixels its pieces would draw.
//
// Exactness: the first call is copied into the empty texture as it is, alpha and all; later calls
// blend over it as they would over the window. That is exact wherever a later piece lies over an
// opaque pixel of the part (a cell on its board's bed) or over nothing of it; a piece over a
// translucent pixel of another would come out otherwise. Textures are never changed once made, and one
// is freed only when the last drawn frame no longer names it (frames are compared by texture).
#include <SDL.h>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace engine::sdl {

class DrawCalls;

class ComposedLayers {
  public:
    explicit ComposedLayers(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ComposedLayers();
    ComposedLayers(const ComposedLayers&) = delete;
    ComposedLayers& operator=(const ComposedLayers&) = delete;

    // Before a frame's calls are made: frees the textures the last frame did not draw.
    void BeginFrame();
    // Turns the pieces into calls as the renderer does, every picture at the size it is drawn; false
    // when some picture is still being made (the frame records again once it is there).
    using DrawPieces = std::function<bool(DrawCalls&)>;
    // Adds to frame the calls that show pieces, the frame's index-th composed part, composing it first
    // when needed. False when the part cannot be composed now (a picture on its way) or at all (bigger
    // than a texture may be, or no texture to draw into): the caller draws the pieces itself.
    bool Draw(size_t index, std::span<const DrawCommand> pieces, const DrawPieces& draw, DrawCalls& frame);

    // A piece as it was drawn, with its text kept (a command's text lives only for its frame).
    struct Piece {
        DrawCommand command;
        std::string text;
    };

    // How many times a part has been composed since the renderer was made.
    size_t composedCount() const { return composedCount_; }
    // A part wider or taller than this many pixels is drawn piece by piece.
    static constexpr int kMaxPixels = 4096;

  private:
    // Rows [y, y + height) of the texture: pixels [left, right) are not all clear, and [opaqueLeft,
    // opaqueRight) inside them are all opaque.
    struct Band {
        int y, height, left, right, opaqueLeft, opaqueRight;
    };
    struct Layer {
        std::vector<Piece> composedFrom;  // the pieces as drawn into the texture
        std::vector<Piece> lastFrame;     // the pieces of the last frame it was drawn in
        int screenWidth = 0, screenHeight = 0;
        SDL_Texture* texture = nullptr;
        SDL_Point at{};  // the texture's top-left in the window when composed
        std::vector<Band> bands;
        bool drawn = false;  // in the frame being made
        bool still = false;  // this frame's pieces are the last frame's
    };

    bool Compose(Layer& layer, std::span<const DrawCommand> pieces, const DrawPieces& draw);
    void Retire(Layer& layer);

    SDL_Renderer* renderer_;
    std::vector<Layer> layers_;          // by the part's place in the frame
    std::vector<SDL_Texture*> retired_;  // replaced this frame; the last frame may still name them
    size_t composedCount_ = 0;
};

}  // namespace engine::sdl
