#pragma once
// Turns a frame's draw list into pixels on an SDL renderer. Every command becomes textured
// triangles with vertex colours (SDL_RenderGeometry), which gives rotation about the pivot, scale,
// tint and alpha in one path; sliced sprites are nine quads, filled ones a cropped quad. Layout
// units map to window pixels through Screen, so the canvas is letterboxed: the window is cleared
// to dark wood and drawing is clipped to the canvas. A frame is recorded as draw calls first, so on
// the software renderer the layers that did not change since the last frame come from CanvasCache,
// and the composed parts of the list (a board's panel and cells) from ComposedLayers.
#include <memory>
#include <vector>

#include "engine/RectTransform.h"

#include "engine/sdl/CanvasCache.h"
#include "engine/sdl/ComposedLayers.h"
#include "engine/sdl/DrawCalls.h"
#include "engine/sdl/SolidTiles.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/StretchedCentres.h"
#include "engine/sdl/TextTextures.h"

#include <SDL_rect.h>

struct SDL_Renderer;

namespace engine {
class DrawList;
struct DrawCommand;
}  // namespace engine

namespace engine::sdl {

class SdlRenderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer, PictureDecoder* decoder = nullptr);

    // Clears the window and draws the list; the caller presents. Where the renderer draws into the
    // window's own pixels (the software renderer), a frame that would draw exactly what the last
    // one drew leaves them as they are and returns false, unless redraw asks for every pixel anew
    // (a screenshot reads them; a window that was covered may have lost them).
    bool Draw(const DrawList& list, bool redraw = false);
    // Calls of the last drawn frame kept in the canvas cache (0 where there is none).
    size_t cachedCalls() const { return canvasCache_ ? canvasCache_->keptCalls() : 0; }
    // The parts of the canvas the last drawn frame drew again by themselves (none when it drew it all).
    std::vector<SDL_Rect> redrawnAreas() const {
        return canvasCache_ ? canvasCache_->redrawnAreas() : std::vector<SDL_Rect>{};
    }
    // How many times a composed part of the list has been drawn into a picture of its own (0 where
    // parts are drawn piece by piece: renderers that blend on the GPU).
    size_t composedCount() const { return layers_ ? layers_->composedCount() : 0; }
    // Whether what the last drawn frame could not show (under a cover over the whole canvas, or
    // wholly outside it) had every picture and text made, true when there was nothing of the kind:
    // the cover can go, or the thing come into view, without a frame that makes them.
    bool unseenReady() const { return unseenReady_; }
    // How many times the last frame waited for pictures or texts to be made before it could be drawn
    // (0 when everything it shows was there).
    int waitedRounds() const { return waitedRounds_; }
    // How many sliced pictures' middles have been stretched into textures of their own (0 where they
    // are stretched as drawn: renderers that blend on the GPU).
    size_t stretchedCentres() const { return centres_ ? centres_->madeCount() : 0; }
    // Frees cached textures that were not drawn lately; once per frame.
    void EndFrame();
    // The scene has changed: the next Draw first lets go of every picture of a file its list does
    // not draw (what only the scene before drew), before it makes the new scene's.
    void SceneChanged() { sceneChanged_ = true; }

    SpriteTextures& sprites() { return sprites_; }

    // Rounds of recording a frame at most while its pictures are being made (see Draw).
    static constexpr int kMaxRounds = 8;

  private:
    // Whether the first command is an opaque backdrop over the whole canvas.
    bool CoversCanvas(const DrawList& list);
    // How many commands from the first lie under a later one that covers every pixel of the
    // canvas opaquely; 0 when none does.
    size_t HiddenUnderCover(const DrawList& list, const SDL_Rect& canvas);
    // Marks the commands from `from` on that lie wholly outside the canvas (never drawn, see Draw).
    void MarkOffCanvas(const DrawList& list, size_t from, const SDL_Rect& canvas);
    // One round of making the calls of the commands [from, to), composed parts included.
    void Record(const DrawList& list, size_t from, size_t to);
    // Frees the pictures of the scene before that this list does not draw (see SceneChanged).
    void LetGoOfTheSceneBefore(const DrawList& list);
    void DrawOne(const DrawCommand& cmd);  // a sprite or a text
    void DrawSprite(const DrawCommand& cmd);
    // A rectangle of one colour (straight RGBA), in the command's own space.
    void DrawFlat(const DrawCommand& cmd, Rect area, SDL_Color color);
    void DrawText(const DrawCommand& cmd);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
    SolidTiles solids_;
    // The frame being drawn and the one before, which the cache compares it with.
    DrawCalls calls_, previousCalls_;
    DrawCalls* out_ = &calls_;  // where commands become calls: the frame, or a part being composed
    std::unique_ptr<CanvasCache> canvasCache_;   // software renderer only
    std::unique_ptr<ComposedLayers> layers_;     // with the canvas cache
    std::unique_ptr<StretchedCentres> centres_;  // with the canvas cache
    SDL_Rect drawnCanvas_{}, drawnWindow_{};     // where the last drawn frame put the canvas, and its window
    bool drawnOnce_ = false;
    bool unseenReady_ = true;
    std::vector<bool> offCanvas_;  // by command, this frame
    int waitedRounds_ = 0;
    bool sceneChanged_ = false;
};

}  // namespace engine::sdl
