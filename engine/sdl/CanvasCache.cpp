#include "engine/sdl/CanvasCache.h"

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

bool CanvasCache::Damage(const DrawCalls& frame, const DrawCalls& previous, size_t same,
                         const SDL_Rect& canvas, SDL_Rect& area) {
    SDL_Rect changed{};
    auto take = [&](const SDL_Rect& bounds) {
        SDL_Rect inside;
        if (!SDL_IntersectRect(&bounds, &canvas, &inside)) return;
        if (SDL_RectEmpty(&changed))
            changed = inside;
        else
            SDL_UnionRect(&changed, &inside, &changed);
    };
    const size_t end = frame.CommonSuffix(previous, same);
    for (size_t i = same; i + end < previous.size(); ++i)
        take(previous.Bounds(i));
    for (size_t i = same; i + end < frame.size(); ++i)
        take(frame.Bounds(i));
    // Grown over every call it would cut that is not the same cut: to a fixed point, as growing may
    // reach another such call.
    for (bool grew = !SDL_RectEmpty(&changed); grew;) {
        grew = false;
        for (size_t i = 0; i < frame.size(); ++i) {
            if (frame.ClipExact(i)) continue;
            const SDL_Rect bounds = frame.Bounds(i);
            SDL_Rect inside, cut;
            if (!SDL_IntersectRect(&bounds, &canvas, &inside) ||
                !SDL_IntersectRect(&inside, &changed, &cut) || SDL_RectEquals(&cut, &inside))
                continue;
            SDL_UnionRect(&changed, &inside, &changed);
            grew = true;
        }
    }
    area = changed;
    return static_cast<long>(area.w) * area.h * kDamageShare <= static_cast<long>(canvas.w) * canvas.h;
}

void CanvasCache::Draw(const DrawCalls& frame, const DrawCalls& previous, const SDL_Rect& canvas,
                       bool windowShowsPrevious) {
    const size_t same = frame.CommonPrefix(previous);
    if (same < kept_) kept_ = 0;  // the frame changed under the kept pixels
    redrawn_ = {};
    if (SDL_Rect area; windowShowsPrevious && Damage(frame, previous, same, canvas, area)) {
        // Outside the area both frames put the same calls on every pixel: the window already shows it.
        SDL_RenderSetClipRect(renderer_, &area);
        for (size_t i = 0; i < frame.size(); ++i) {
            const SDL_Rect bounds = frame.Bounds(i);
            if (SDL_HasIntersection(&bounds, &area)) frame.Submit(renderer_, i, i + 1);
        }
        redrawn_ = area;
        return;
    }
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
