#pragma once
// Keeps the unchanging bottom of the picture in one texture, for the software renderer. A board
// frame is mostly layers that stay put (the backdrop, the board panel, its cells and the blocks
// already placed), and blending them costs millions of pixels on the CPU every frame. When a frame
// starts with the same calls as the frame before, and the first of them is an opaque picture over
// the whole canvas, those calls are drawn once into a window-sized texture; later frames copy the
// canvas out of it without blending and draw only the calls after it. The composite holds exactly
// the pixels those calls would have drawn, so the picture does not change.
//
// The kept calls grow while more of the frame stays still (drawn on top of what is kept), and the
// texture is redrawn from the first changed call only when a frame breaks into it. It is dropped as
// soon as one frame differs from it, so it never outlives the textures it was drawn from.
//
// When the window still shows the frame before and only small parts of the picture changed (a block
// placed, a score counting up, a piece dragged while a hand points at the tray), not even the kept
// texture is needed: only the damaged areas (DamagedAreas.h) are drawn again, each clipped, with
// every call that touches it.
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine::sdl {

class DrawCalls;

class CanvasCache {
  public:
    explicit CanvasCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~CanvasCache();
    CanvasCache(const CanvasCache&) = delete;
    CanvasCache& operator=(const CanvasCache&) = delete;

    // Draws this frame's calls into the canvas rectangle of the window (clipped to it), reusing
    // the calls that the previous frame shared. frame's first call must cover the canvas opaquely.
    // windowShowsPrevious: the window's pixels are still exactly those previous drew.
    void Draw(const DrawCalls& frame, const DrawCalls& previous, const SDL_Rect& canvas,
              bool windowShowsPrevious = false);
    // A frame was drawn without the cache: what it keeps no longer matches the previous frame.
    void Forget() {
        kept_ = 0;
        redrawn_.clear();
    }

    size_t keptCalls() const { return kept_; }
    // A prefix shorter than this is not worth a copy of the canvas: the backdrop alone is a copy too.
    static constexpr size_t kMinCalls = 2;
    // Damaged areas up to this part of the canvas together are drawn again by themselves.
    static constexpr int kDamageShare = 3;  // one third
    // The areas drawn again last frame by themselves; none when the frame was drawn otherwise.
    const std::vector<SDL_Rect>& redrawnAreas() const { return redrawn_; }

  private:
    bool EnsureTexture();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    size_t kept_ = 0;  // calls drawn into the texture: the first kept_ calls of the previous frame
    std::vector<SDL_Rect> redrawn_;
};

}  // namespace engine::sdl
