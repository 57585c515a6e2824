#include "engine/sdl/PictureDecoder.h"
#include "engine/BackgroundThread.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/Files.h"
#include "engine/sdl/StripedPng.h"

namespace engine::sdl {
namespace {

// The colour of every pixel when all are the same, as 0xAARRGGBB. Pixels are compared as they are
// stored: the same colour is the same 32 bits in any one layout.
std::optional<unsigned> OneColour(const SDL_Surface* surface) {
    if (surface->format->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    const Uint32 first = *static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (row[x] != first) return std::nullopt;
    }
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(first, surface->format, &r, &g, &b, &a);
    return static_cast<unsigned>(a) << 24 | static_cast<unsigned>(r) << 16 | static_cast<unsigned>(g) << 8 |
           b;
}

PictureSource LoadPng(const std::filesystem::path& file, const SpreadWork& spread, int helpers) {
    PictureSource source;
    const auto bytes = files::ReadAll(file);
    if (!bytes) {
        source.error = "the file cannot be read";
        return source;
    }
    if (auto striped = DecodeStripedPng(*bytes, spread, helpers)) {
        source.pixels = std::move(striped->pixels);
        source.width = source.pixels->w;
        source.height = source.pixels->h;
        source.opaque = striped->opaque;
        return source;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
    if (!loaded) {
        source.error = IMG_GetError();
        return source;
    }
    // One 32-bit layout for every picture: textures then need no conversion when drawn.
    source.pixels = AdoptSurface(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    if (source.pixels) {
        source.width = source.pixels->w;
        source.height = source.pixels->h;
        source.opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) || AllOpaque(source.pixels.get());
    } else {
        source.error = SDL_GetError();
    }
    SDL_FreeSurface(loaded);
    return source;
}

PictureSource LoadSvg(const std::filesystem::path& file) {
    PictureSource source;
    auto text = files::ReadAll(file);
    if (!text) {
        source.error = "the file cannot be read";
        return source;
    }
    // Its own size is only known once it is parsed, and whether it is one flat colour only once
    // it is drawn: both from one rasterisation at that size.
    const SurfacePtr natural = RasteriseSvg(*text, 0, 0);
    if (!natural) {
        source.error = IMG_GetError();
        return source;
    }
    source.width = natural->w;
    source.height = natural->h;
    source.flat = OneColour(natural.get());
    source.svg = std::make_shared<const std::string>(std::move(*text));
    return source;
}

}  // namespace

SurfacePtr AdoptSurface(SDL_Surface* surface) {
    return surface ? SurfacePtr(surface, SDL_FreeSurface) : nullptr;
}

SurfacePtr RasteriseSvg(const std::string& text, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return AdoptSurface(surface);
}

bool AllOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

PictureSource LoadPicture(const std::filesystem::path& file, const SpreadWork& spread, int helpers) {
    try {
        return file.extension() == ".svg" ? LoadSvg(file) : LoadPng(file, spread, helpers);
    } catch (const std::exception& e) {  // out of memory: the picture is not drawn, the game goes on
        PictureSource failed;
        failed.error = e.what();
        return failed;
    }
}

MadePicture MakePicture(const PictureSource& source, int width, int height, bool ownSize) {
    MadePicture made;
    made.opaque = source.opaque;
    SDL_Surface* surface = nullptr;
    if (ownSize && source.pixels) {
        // Row by row: SDL's own copy would blit through the source's blit map, which another job
        // reading the same pixels may be using.
        const SDL_Surface* from = source.pixels.get();
        surface = SDL_CreateRGBSurfaceWithFormat(0, from->w, from->h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; surface && y < from->h; ++y)
            std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                        static_cast<const Uint8*>(from->pixels) + static_cast<ptrdiff_t>(y) * from->pitch,
                        static_cast<size_t>(from->w) * 4);
    } else if (source.svg) {
        const SurfacePtr drawn = RasteriseSvg(*source.svg, width, height);
        if (drawn) surface = SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0);
        if (surface) made.opaque = AllOpaque(surface);
    } else if (source.pixels) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface && SDL_SoftStretchLinear(source.pixels.get(), nullptr, surface, nullptr) != 0) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
    }
    made.surface = AdoptSurface(surface);
    return made;
}

unsigned PictureDecoder::DefaultWorkers() {
    // A first scene has one large backdrop and a dozen small vector pictures; more threads than
    // that only wait.
    const unsigned processors = std::thread::hardware_concurrency();
    return std::clamp(processors > 1 ? processors - 1 : 1u, 1u, 4u);
}

PictureDecoder::PictureDecoder(unsigned workers) {
    IMG_Init(IMG_INIT_PNG);  // once, here: the jobs then only decode
    for (unsigned i = 0; i < workers; ++i)
        workers_.emplace_back([this] { Work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();  // their futures report a broken promise to nobody
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

void PictureDecoder::Work() {
    RunAsBackgroundThread();
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        job();
    }
    // SDL keeps a thread's last error in storage it frees only for threads it started itself.
    SDL_TLSCleanup();
}

void PictureDecoder::Run(std::function<void()> job, bool urgent) {
    if (workers_.empty()) {
        job();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (urgent)
            queue_.push_front(std::move(job));
        else
            queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

PictureDecoder::Load PictureDecoder::NewLoad(const Ahead& ahead) {
    // A striped PNG's strips are shared out to the other workers, before any job waiting.
    auto load = std::make_shared<std::packaged_task<PictureSource()>>([this, ahead] {
        PictureSource source = LoadPicture(
            ahead.file, [this](std::function<void()> work) { Run(std::move(work), true); },
            static_cast<int>(workers_.size()));
        const bool resized = source.width != ahead.width || source.height != ahead.height;
        if (source.pixels && ahead.width > 0 && ahead.height > 0 && resized) {
            source.drawn = MakePicture(source, ahead.width, ahead.height, false);
            if (source.drawn.surface) source.pixels.reset();
        }
        return source;
    });
    loads_.emplace(ahead.file, load->get_future().share());
    return load;
}

void PictureDecoder::Prefetch(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files) {
        if (loads_.count(file) > 0) continue;  // on its way, or loaded and waiting
        Load load = NewLoad({file});
        Run([load] { (*load)(); });
    }
}

void PictureDecoder::PrefetchInTurn(const std::vector<Ahead>& files) {
    auto loads = std::make_shared<std::vector<Load>>();
    for (const Ahead& ahead : files)
        if (loads_.count(ahead.file) == 0) loads->push_back(NewLoad(ahead));
    if (!loads->empty()) RunInTurn(std::move(loads), 0);
}

void PictureDecoder::RunInTurn(std::shared_ptr<const std::vector<Load>> loads, size_t next) {
    Run([this, loads = std::move(loads), next]() mutable {
        (*(*loads)[next])();
        if (next + 1 < loads->size()) RunInTurn(std::move(loads), next + 1);
    });
}

bool PictureDecoder::Holds(const std::filesystem::path& file) {
    return loads_.count(file) > 0;
}

std::shared_future<PictureSource> PictureDecoder::Take(const std::filesystem::path& file) {
    Prefetch({file});
    auto it = loads_.find(file);
    std::shared_future<PictureSource> load = std::move(it->second);
    loads_.erase(it);
    return load;
}

}  // namespace engine::sdl
