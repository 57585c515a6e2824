#pragma once
// Textures of texts, rendered by SDL2_ttf, normally in white so one texture serves every colour (the
// vertex colour tints it) and every fade. A texture is keyed by the string, the style, the pixel size, the
// outline and the wrap width; entries not drawn for a few seconds are freed, so a running counter
// does not pile up textures. The fonts are "Fonts/Comfortaa-Bold.ttf" and "-Regular.ttf" under the
// asset roots; without the regular face the bold one serves both; without any font, texts are not
// drawn (reported once).
//
// Each pixel size and outline has a font object of its own, opened from the file's bytes read once:
// changing a font's size or outline empties its glyph cache, so one shared object would render every
// glyph afresh for every text. Like pictures, a text that changes size every frame (a dialog popping
// in) gets a new rendering at most once every few frames (any number in one frame) and is stretched from the
// nearest in between; at rest it gets its exact size again within those frames.
//
// Rendering a text at a size its font has not drawn yet costs about 0.1 ms a glyph (each glyph is
// loaded and hinted afresh), so a dialog's dozen texts took 5 ms of the frame it opened in. Given
// workers, the texts a frame asks for come back "pending" and WaitForPending renders them side by
// side: one job per font size, since the fill and the outline of a size share the plain font (the
// outline's lines are broken by the fill's widths) and a font object serves one thread at a time.
// A text rendered by a worker is the text rendered on the spot: the same font objects, the same calls.
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Text.h"
#include "engine/sdl/PictureDecoder.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class TextTextures {
  public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int pixelSize = 0;  // the size it was rendered for: scale by the size asked over this
        int outline = 0;    // its outline in its own pixels
    };
    struct Request {
        std::string_view text;
        Text::Style style = Text::Style::Bold;
        Text::Align align = Text::Align::Center;
        int pixelSize = 0;
        int outline = 0;    // pixels of outline around the glyphs; 0 for the plain glyphs
        int wrapWidth = 0;  // pixels; 0 wraps only at line breaks
        // The glyphs' colour, 0xRRGGBB. White serves every tint on a GPU; the software renderer
        // tints pixel by pixel on a slow path, so there texts are made in their own colour.
        unsigned rgb = 0xffffff;
    };

    // workers: where texts are rendered side by side; nullptr renders each on the spot when asked.
    explicit TextTextures(SDL_Renderer* renderer, PictureDecoder* workers = nullptr)
        : renderer_(renderer), workers_(workers) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // nullptr when nothing can be drawn, or (pending()) while the text waits to be rendered.
    const Rendered* Get(const Request& request);
    bool pending() const { return !waiting_.empty() || !awaited_.empty(); }
    // Renders every pending text, on the workers and on this thread, and returns once all are done
    // (their next Get has them). False when nothing was pending.
    bool WaitForPending();
    // Starts what was asked for since the last wait on the workers without waiting for it: texts
    // under a cover that hides them this frame. Asked for again before it is done, one is pending.
    void StartPending();
    void EndFrame();
    // While on, every text asked is rendered at its size at once, without waiting for the size to
    // settle: for texts drawn once and kept (a composed layer), never for every frame.
    void AtOnce(bool on) { atOnce_ = on; }

    static constexpr int kKeepFrames = 180;
    static constexpr int kMaxPixelSize = 512;
    // Frames after one rendering of a text before the next at another size.
    static constexpr int kSettleFrames = 6;

  private:
    // Everything that makes a text's look but its size (the outline's width and the wrap width go
    // with the size).
    struct Look {
        std::string text;
        int style, align;
        unsigned rgb;
        bool outlined;
        auto operator<=>(const Look&) const = default;
    };
    struct Entry {
        Rendered rendered;
        int lastUsed = 0;
        std::shared_future<SurfacePtr> making;  // valid from the ask until its texture is made
    };
    struct Renderings {
        std::map<std::tuple<int, int, int>, Entry> bySize;  // by pixel size, outline and wrap width
        int lastMade = -kSettleFrames;                      // frame of the last new rendering
    };
    struct Font {
        TTF_Font* font = nullptr;
        int lastUsed = 0;
    };
    // One text to render: what SDL_ttf is given, and the promise its Entry waits on.
    struct Job {
        std::string text;
        int wrapWidth = 0;
        Text::Align align = Text::Align::Center;
        unsigned rgb = 0;
        TTF_Font* font = nullptr;   // the one it is rendered with (outlined or not)
        TTF_Font* plain = nullptr;  // the one its lines are broken by
        std::shared_ptr<std::promise<SurfacePtr>> done;
        std::shared_future<SurfacePtr> result;
    };
    // The same on a worker as on the spot; the caller owns both fonts for the call.
    static SurfacePtr Render(const Job& job);
    static void RenderAll(const std::vector<Job>& jobs);
    // The entry's texture from its finished rendering; false when it has none.
    bool Finish(Entry& entry);
    TTF_Font* FontFor(Text::Style style, int size, int outline);
    static const Rendered* Nearest(Renderings& renderings, int pixelSize, int frame);

    SDL_Renderer* renderer_;
    PictureDecoder* workers_;
    // Texts asked for and not rendered yet, by the plain font they need (style and pixel size).
    std::map<std::pair<int, int>, std::vector<Job>> waiting_;
    // Texts started without a wait: those asked for again since, which the next wait waits for, and
    // all of them until they are done (their fonts stay open meanwhile).
    std::vector<std::shared_future<SurfacePtr>> awaited_, started_;
    void WaitForStarted();
    bool facesLoaded_ = false;
    std::string boldBytes_, regularBytes_;             // the font files, which every font object reads
    std::map<std::tuple<int, int, int>, Font> fonts_;  // by style, size and outline
    std::map<Look, Renderings> renderings_;
    int frame_ = 0;
    bool atOnce_ = false;
};

}  // namespace engine::sdl
