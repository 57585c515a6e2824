#pragma once
// One frame's drawing as the renderer submits it: textured triangles with vertex colours, one call
// per texture and blend mode, and unscaled copies of a texture's rectangle, in drawing order.
// Recording the frame before submitting it lets the renderer compare it with the frame before and
// keep what did not change (see CanvasCache). Textures are never changed once made, so a call that
// names the same texture, blend mode and vertices (or rectangles) as a call of the previous frame
// puts the same pixels on screen.
#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine::sdl {

class DrawCalls {
  public:
    void Clear();
    // texture nullptr: plain colour, blended the renderer's way. Indices count from the call's first vertex.
    // wholePixels: every quad is the texture's pixels copied unscaled onto whole pixels, so drawn under
    // any clip rectangle it puts the same pixels inside it as drawn whole (stretched and turned
    // pictures are sampled from where their clipped part starts, which may round otherwise).
    void Add(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
             const std::vector<int>& indices, bool wholePixels = false);
    // The texture's pixels in from, copied unscaled to the window at to (same size).
    void AddCopy(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Rect& from, SDL_Point to);

    size_t size() const { return calls_.size(); }
    // The window pixels a call may touch (a pixel of margin round its vertices), and whether it is
    // drawn the same under a clip rectangle (copies, and Add's wholePixels).
    SDL_Rect Bounds(size_t call) const;
    bool ClipExact(size_t call) const { return calls_[call].wholePixels; }
    // Grows area over every triangle of a call that it cuts (overlaps without holding it whole, a
    // pixel of margin round the triangle; only the part inside within), true when it grew. A triangle
    // that lies wholly inside a clip rectangle or wholly outside it is drawn as it would be unclipped:
    // a sliced panel's border is not cut by a box over its middle.
    bool GrowOverCutTriangles(size_t call, const SDL_Rect& within, SDL_Rect& area) const;
    // Whether a call puts the same pixels on screen as another frame's call drawn over the same pixels.
    bool Same(size_t call, const DrawCalls& other, size_t otherCall) const;
    // How many calls from the start are the same in both frames.
    size_t CommonPrefix(const DrawCalls& other) const;
    // How many calls from the end are the same in both frames, leaving at least skip calls at the start
    // of each (a prefix already found).
    size_t CommonSuffix(const DrawCalls& other, size_t skip) const;
    // Submits calls [from, to) to the renderer's current target.
    void Submit(SDL_Renderer* renderer, size_t from, size_t to) const;

    // For drawing the calls somewhere else than where they were made (a composed layer's own
    // texture): the smallest whole-pixel rectangle holding every vertex and copy (false when there
    // are none), moving every call by whole pixels, and another blend mode for one call.
    bool Bounds(SDL_Rect& out) const;
    void Move(int dx, int dy);
    void Blend(size_t call, SDL_BlendMode blend) { calls_[call].blend = blend; }

  private:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        size_t firstVertex, vertexCount, firstIndex, indexCount;  // no vertices: a copy
        SDL_Rect from, to;                                        // a copy's rectangles
        bool wholePixels;
    };
    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
