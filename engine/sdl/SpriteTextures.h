#pragma once
// Textures of sprites, by file. A PNG is loaded once at its own size. An SVG is rasterised at the
// size it is drawn on screen, rounded up to a multiple of 32 pixels, so it stays crisp at any
// window size without a new rasterisation for every pixel of a tween; rasterisations not drawn for
// a few seconds are freed. A file that cannot be loaded is reported once and drawn as nothing.
// Opaque pictures are remembered, so the renderer can copy them without blending (much cheaper in
// the software renderer, where the backdrop is two million pixels).
//
// The software renderer scales and blends pixel by pixel on the CPU, so there every picture is made
// at the exact pixel size it is drawn (PNGs scaled once with a linear filter, SVGs rasterised at that
// size) and the renderer draws it unscaled at whole pixels: a plain copy instead of a stretch.
//
// A picture that changes size every frame (a dialog popping in, a piece growing as it is lifted)
// would need a new rasterisation every frame, which costs far more than drawing. So a picture gets
// a new size at most once every few frames (any number in one frame, so a first frame is exact): in between,
// its nearest rasterisation is stretched to the size asked. A picture at rest gets its exact size again
// within those few frames.
//
// Files load and pictures are made on the decoder's workers. Asked for a picture that is not there
// yet, the cache starts its making and answers "pending": the renderer asks for every picture of
// its frame first, so they are made side by side, then waits for them all and asks again.
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/sdl/PictureDecoder.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
struct Sprite;
}

namespace engine::sdl {

class SpriteTextures {
  public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // texture pixels
        bool opaque = false;
    };

    // decoder: the workers that load files and make pictures; nullptr makes every one on the spot.
    explicit SpriteTextures(SDL_Renderer* renderer, PictureDecoder* decoder = nullptr);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The picture's own size: PNG pixels or SVG units; {0,0} when it cannot load, or while its
    // file is loading on a worker (then pending()).
    Vec2 NaturalSize(const Sprite& sprite);
    // Whether every pixel of the picture is opaque (false for pictures that cannot load).
    bool IsOpaque(const Sprite& sprite);
    // The one colour of a picture that is a single flat colour all over (a dimmer, a plain overlay),
    // which is drawn as a filled rectangle rather than a stretched and blended picture; nullopt for
    // every other picture. Colours are straight 0xAARRGGBB.
    std::optional<unsigned> FlatColor(const Sprite& sprite);
    // Whether drawing this picture would load its file: neither its source (a PNG's pixels, an
    // SVG's text) nor any picture made of it are held or on their way.
    bool WouldDecode(const std::filesystem::path& file) const;
    // Starts loading the picture's file (decoding a PNG, reading an SVG), as its first draw would.
    void Prepare(const Sprite& sprite) { SourceOf(sprite); }
    // A texture for the sprite drawn at about this many screen pixels; nullptr when unloadable, or
    // while it is being made on a worker (then pending()).
    const Picture* Get(const Sprite& sprite, Vec2 screenPixels);

    // Whether something asked for since the last wait is still loading or being made.
    bool pending() const { return !waitingLoads_.empty() || !waitingMakes_.empty(); }
    // Waits until everything asked for since the last wait is loaded and made; asked again, it is
    // then there. False when nothing was pending.
    bool WaitForPending();
    // Lets what was asked for since the last wait go on without waiting for it.
    void ForgetPending();

    // Frees pictures that have not been drawn for a while, and PNG pixels no new size was made of.
    void EndFrame();
    // Frees at once every picture, and every PNG's pixels, of files not in this list: a scene
    // change's, before the new scene's pictures are made, so the scenes' pictures are not held side
    // by side. A picture drawn since must not be in the calls a later frame compares with.
    void KeepOnly(const std::vector<std::filesystem::path>& files);
    // Whether pictures are made at the exact size asked (the software renderer).
    bool exactSizes() const { return exactSizes_; }
    size_t textureCount() const { return pictures_.size(); }
    // Bytes of PNG pixels held to make pictures of at new sizes.
    size_t sourceBytes() const;
    // While on, every picture asked is made at its size at once, without waiting for the size to
    // settle: for pictures drawn once and kept (a composed layer), never for every frame.
    void AtOnce(bool on) { atOnce_ = on; }

    static constexpr int kBucket = 32;
    static constexpr int kMaxPixels = 4096;
    static constexpr int kKeepFrames = 300;
    // PNGs of at least this many pixels (a backdrop, a board) keep no pixels of their own once a
    // copy of the size drawn is made: they are decoded again should another size be needed. Smaller
    // ones keep theirs while they are made at new sizes (a piece lifted, a dialog popping in), and
    // let go of them kKeepFrames frames after the last.
    static constexpr int kLetGoPixels = 1 << 19;
    // Frames after one rasterisation of a picture before the next at another size.
    static constexpr int kSettleFrames = 6;

  private:
    struct Source {
        bool svg = false;
        bool failed = false;
        bool loadedOnce = false;
        bool decodeFailed = false;                  // decoding it again, after its pixels were let go, failed
        std::shared_future<PictureSource> loading;  // valid while its file loads
        Vec2 natural;
        SurfacePtr pixels;  // a PNG's own pixels, kept for exact sizes (big ones let go)
        std::shared_ptr<const std::string> text;  // an SVG's
        bool opaque = false;
        std::optional<unsigned> flat;   // the colour of an SVG that is one flat colour all over
        int lastMade = -kSettleFrames;  // frame of the last rasterisation at a new size
        int pixelsUsed = 0;             // frame its pixels were loaded or last made a picture
    };
    struct Making {
        std::shared_future<MadePicture> made;
        bool ownSize = false;
        int started = 0;
    };
    struct Entry {
        Picture picture;
        int lastUsed = 0;
        bool evictable = false;
    };
    // The file's source, its loading started or taken over when it has finished.
    Source& SourceOf(const Sprite& sprite);
    void Resolve(Source& source, const Sprite& sprite);
    // The picture under key once its making has finished; nullptr (pending) before.
    const Picture* Adopt(const std::string& key);
    // Adopts every picture of the file whose making has finished; false while one is still on its way.
    bool AdoptEveryMakingOf(const std::string& file);
    // The rasterisation of the file closest to the size, for drawing stretched; nullptr when none.
    const Picture* Nearest(const std::string& file, int width, int height);
    const Picture* Upload(const std::string& key, SDL_Surface* surface, bool evictable, bool opaque);

    SDL_Renderer* renderer_;
    std::unique_ptr<PictureDecoder> onTheSpot_;  // when no decoder is given
    PictureDecoder* decoder_;
    bool exactSizes_ = false;
    std::map<std::string, Source> sources_;  // by file
    std::map<std::string, Entry> pictures_;  // by file, and size for SVGs
    std::map<std::string, Making> making_;   // pictures being made, by the same keys
    std::vector<std::shared_future<PictureSource>> waitingLoads_;
    std::vector<std::shared_future<MadePicture>> waitingMakes_;
    int frame_ = 0;
    bool atOnce_ = false;
};

}  // namespace engine::sdl
