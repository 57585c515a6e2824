#pragma once
// Loads picture files and makes pictures of them on a few worker threads, so the main thread never
// waits for a decode it could have started earlier, and a frame that needs many new pictures gets
// them side by side rather than one after the other.
//
// A file's source (a PNG's pixels, an SVG's text and its own size) is loaded once from the first
// ask: the first scene's files from the start of the process, while the settings open, the scene is
// built and SDL starts its video on the main thread; a scene on its way while the curtain closes.
// Pictures of a source at the sizes they are drawn are jobs too (Run). The workers only decode,
// rasterise and scale surfaces: textures are made on the main thread, which owns the renderer. A job
// never waits for another job, so the workers cannot all wait on each other.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine::sdl {

// A surface shared by the main thread and the jobs that read it; freed with the last holder.
using SurfacePtr = std::shared_ptr<SDL_Surface>;
SurfacePtr AdoptSurface(SDL_Surface* surface);

// A picture of a source at the size it is drawn.
struct MadePicture {
    SurfacePtr surface;  // ARGB8888; nullptr when it cannot be made
    bool opaque = false;
};

// What a picture file gives before it is drawn at any size.
struct PictureSource {
    SurfacePtr pixels;                       // a PNG's own pixels, ARGB8888
    std::shared_ptr<const std::string> svg;  // an SVG's text, rasterised at each size it is drawn
    int width = 0, height = 0;               // its own size: PNG pixels or SVG units
    bool opaque = false;                     // a PNG whose every pixel is opaque
    std::optional<unsigned> flat;            // an SVG of one colour all over: that colour, 0xAARRGGBB
    std::string error;                       // why it cannot be drawn; empty when it can
    // A PNG loaded for the size it is drawn at (PictureDecoder::PrefetchInTurn): the picture at that
    // size, made as soon as the file was decoded; its own pixels were then let go (pixels empty).
    MadePicture drawn;
};

// A file to load ahead, and the size in pixels it will be drawn at when that is known (0 × 0: not).
struct Ahead {
    std::filesystem::path file;
    int width = 0, height = 0;
};

// Runs a piece of work elsewhere (another thread).
using SpreadWork = std::function<void(std::function<void()>)>;

// Reads a PNG or an SVG (by its extension). The same on a worker as on the spot. A PNG written in
// strips (see StripedPng) has them decoded by this thread and up to `helpers` pieces of work given
// to spread.
PictureSource LoadPicture(const std::filesystem::path& file, const SpreadWork& spread = {}, int helpers = 0);
// The source at width × height pixels: an SVG rasterised, a PNG scaled with a linear filter, or
// (ownSize) a PNG's own pixels copied. The same on a worker as on the spot.
MadePicture MakePicture(const PictureSource& source, int width, int height, bool ownSize);
// An SVG's text rasterised at this many pixels (0 × 0: its own size); nullptr when it cannot be.
SurfacePtr RasteriseSvg(const std::string& text, int width, int height);
// Whether every pixel of an ARGB8888 surface is opaque (alpha is each pixel's top byte).
bool AllOpaque(const SDL_Surface* surface);

// Called from one thread (the main thread), but for Run, which jobs call too.
class PictureDecoder {
  public:
    // workers: threads that run the jobs; 0 runs every job on the spot, on the thread asking.
    explicit PictureDecoder(unsigned workers = DefaultWorkers());
    ~PictureDecoder();  // drops the jobs not started and waits for those running
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Starts loading each of these files that is not on its way or waiting to be taken.
    void Prefetch(const std::vector<std::filesystem::path>& files);
    // The same, for a scene on its way while the scene before is still shown: the files load one
    // after another (each shares its strips out to every worker, so this costs little time), so
    // only one file's own pixels are held at a time. A PNG with a size is made at that size as soon
    // as it is decoded, on the same worker, and its own pixels, several times larger, let go.
    void PrefetchInTurn(const std::vector<Ahead>& files);
    // The file's source: the prefetched load (perhaps still running), or one started now. The file
    // is then forgotten, so prefetching it again loads it again (its pixels may have been let go).
    std::shared_future<PictureSource> Take(const std::filesystem::path& file);
    // Whether a prefetched load of the file is on its way or waiting to be taken.
    bool Holds(const std::filesystem::path& file);
    // Runs a job on a worker (on the spot without workers). An urgent one goes before every job
    // waiting: a job that is running waits for it.
    void Run(std::function<void()> job, bool urgent = false);

    // One worker fewer than the processors, at least one, and no more than pictures need.
    static unsigned DefaultWorkers();

  private:
    void Work();
    using Load = std::shared_ptr<std::packaged_task<PictureSource()>>;
    // The load of a file, registered as on its way but not started.
    Load NewLoad(const Ahead& ahead);
    // Runs loads[next], which then starts the one after it.
    void RunInTurn(std::shared_ptr<const std::vector<Load>> loads, size_t next);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
    std::map<std::filesystem::path, std::shared_future<PictureSource>> loads_;  // not taken yet
};

}  // namespace engine::sdl
