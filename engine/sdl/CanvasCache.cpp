#include "engine/sdl/CanvasCache.h"

#include "engine/sdl/DamagedAreas.h"
#include "engine/sdl/DrawCalls.h"

namespace engine::sdl {

CanvasCache::~CanvasCache() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool CanvasCache::EnsureTexture() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (texture_ && w == width_ && h == height_) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    kept_ = 0;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    width_ = w;
    height_ = h;
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return texture_ != nullptr;
}

void CanvasCache::Draw(const DrawCalls& frame, const DrawCalls& previous, const SDL_Rect& canvas,
                       bool windowShowsPrevious) {
    const size_t same = frame.CommonPrefix(previous);
    if (same < kept_) kept_ = 0;  // the frame changed under the kept pixels
    redrawn_.clear();
    const long damageLimit = static_cast<long>(canvas.w) * canvas.h / kDamageShare;
    if (windowShowsPrevious && FindDamagedAreas(frame, previous, same, canvas, damageLimit, redrawn_)) {
        // Outside the areas both frames put the same calls on every pixel: the window already shows it.
        for (const SDL_Rect& area : redrawn_) {
            SDL_RenderSetClipRect(renderer_, &area);
            for (size_t i = 0; i < frame.size(); ++i) {
                const SDL_Rect bounds = frame.Bounds(i);
                if (SDL_HasIntersection(&bounds, &area)) frame.Submit(renderer_, i, i + 1);
            }
        }
        return;
    }
    redrawn_.clear();
    const size_t keep = same >= kMinCalls ? same : 0;
    if (keep > kept_ && EnsureTexture()) {
        // Window-sized and drawn at window coordinates, so every call rasterises exactly as it
        // would on the window; only the canvas part is ever copied out.
        if (SDL_SetRenderTarget(renderer_, texture_) == 0) {
            SDL_RenderSetClipRect(renderer_, &canvas);
            frame.Submit(renderer_, kept_, keep);
            SDL_SetRenderTarget(renderer_, nullptr);
            kept_ = keep;
        } else {
            kept_ = 0;
        }
    }
    SDL_RenderSetClipRect(renderer_, &canvas);
    if (kept_ > 0) SDL_RenderCopy(renderer_, texture_, &canvas, &canvas);
    frame.Submit(renderer_, kept_, frame.size());
}

}  // namespace engine::sdl
