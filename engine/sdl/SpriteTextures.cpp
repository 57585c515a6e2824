/*
 * Caches the textures sprites are drawn with, from loading a file to freeing what is no longer
 * drawn. A request for a sprite goes through SourceOf, which starts the first load and lets
 * Resolve take the result; Get then forms a key from file and size and returns a held texture, has
 * one made by the decoder, or lends the nearest size. Unfinished work lands in the waiting lists,
 * so callers ask, call WaitForPending, and ask again. EndFrame advances the frame count that
 * settling and eviction are measured by.
 */
#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine::sdl {
namespace {

// Rounds up to whole buckets: 33.2 becomes 34, then (34 + 31) / 32 = 2 buckets, so 64; 32 stays
// 32, and 0 counts as 1 and gives 32.
int Bucket(float pixels) {
    const int wanted = static_cast<int>(std::ceil(std::max(1.0f, pixels)));
    const int rounded =
        (wanted + SpriteTextures::kBucket - 1) / SpriteTextures::kBucket * SpriteTextures::kBucket;
    return std::min(rounded, SpriteTextures::kMaxPixels);
}

// A negative (mirrored) size counts by its magnitude, and 0.3 rounds to 0 but is raised to 1, so
// no empty picture is asked for.
int Exact(float pixels) {
    return std::clamp(static_cast<int>(std::lround(std::fabs(pixels))), 1, SpriteTextures::kMaxPixels);
}

template <typename T>
bool Ready(const std::shared_future<T>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

// onTheSpot_ must stay declared before decoder_: members are initialised in declaration order, and
// decoder_ may point to what onTheSpot_ owns.
SpriteTextures::SpriteTextures(SDL_Renderer* renderer, PictureDecoder* decoder)
    : renderer_(renderer),
      onTheSpot_(decoder ? nullptr : std::make_unique<PictureDecoder>(0)),
      decoder_(decoder ? decoder : onTheSpot_.get()) {
    SDL_RendererInfo info{};
    exactSizes_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : pictures_)
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
}

// The reference stays good after later insertions, because map nodes do not move and no entry of
// sources_ is erased.
SpriteTextures::Source& SpriteTextures::SourceOf(const Sprite& sprite) {
    auto [it, fresh] = sources_.try_emplace(sprite.file.string());
    Source& source = it->second;
    if (fresh) {
        source.svg = sprite.file.extension() == ".svg";
        if (sprite.file.empty()) {
            source.failed = true;
            Log::Warn("sprite \"" + sprite.path + "\" cannot be drawn: it has no file");
        } else {
            source.loading = decoder_->Take(sprite.file);
        }
    }
    Resolve(source, sprite);
    return source;
}

// Does nothing unless a load is on its way. An unfinished one is queued for WaitForPending; a
// finished one is taken over exactly once, since its future is then cleared.
void SpriteTextures::Resolve(Source& source, const Sprite& sprite) {
    if (!source.loading.valid()) return;
    if (!Ready(source.loading)) {
        waitingLoads_.push_back(source.loading);
        return;
    }
    const PictureSource loaded = source.loading.get();
    source.loading = {};
    const bool again = std::exchange(source.loadedOnce, true);
    if (!loaded.error.empty()) {
        // A failed second decode leaves failed unset, so sizes already made go on being drawn; Get
        // uses decodeFailed to give up on the new size.
        if (again) {
            Log::Warn("sprite \"" + sprite.path + "\" cannot be decoded again: " + loaded.error);
            source.decodeFailed = true;
            return;  // no pixels to scale: drawn at no other size
        }
        source.failed = true;
        Log::Warn("sprite \"" + sprite.path + "\" (" + sprite.file.string() +
                  ") cannot be drawn: " + loaded.error);
        return;
    }
    source.natural = {static_cast<float>(loaded.width), static_cast<float>(loaded.height)};
    source.opaque = loaded.opaque;
    source.flat = loaded.flat;
    source.text = loaded.svg;
    if (source.svg) return;
    // Exact sizes keep the pixels to scale from, and make a texture of the picture's own size only
    // when it is drawn at that size; elsewhere the picture's own size is the one texture.
    if (exactSizes_) {
        source.pixels = loaded.pixels;
        source.pixelsUsed = frame_;
    } else if (!again && !Upload(sprite.file.string(), loaded.pixels.get(), false, source.opaque))
        Log::Warn("sprite \"" + sprite.path + "\" cannot be drawn: " + SDL_GetError());
}

// Copies the surface into a texture and leaves the surface to the caller. The returned pointer is
// into pictures_ and holds until EndFrame or KeepOnly erases the entry; on failure nothing is
// stored.
const SpriteTextures::Picture* SpriteTextures::Upload(const std::string& key, SDL_Surface* surface,
                                                      bool evictable, bool opaque) {
    Picture picture;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.opaque = opaque;
    picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!picture.texture) return nullptr;
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    Entry& entry = pictures_[key];
    entry = {picture, frame_, evictable};
    return &entry.picture;
}

Vec2 SpriteTextures::NaturalSize(const Sprite& sprite) {
    const Source& source = SourceOf(sprite);
    return source.failed ? Vec2{} : source.natural;
}

// False for every SVG, and for a PNG until its load is taken over; an SVG's opacity is known per
// made picture, in Picture::opaque.
bool SpriteTextures::IsOpaque(const Sprite& sprite) {
    const Source& source = SourceOf(sprite);
    return !source.failed && !source.svg && source.opaque;
}

std::optional<unsigned> SpriteTextures::FlatColor(const Sprite& sprite) {
    const Source& source = SourceOf(sprite);
    return source.failed ? std::nullopt : source.flat;
}

bool SpriteTextures::WouldDecode(const std::filesystem::path& file) const {
    const std::string name = file.string();
    if (auto source = sources_.find(name);
        source != sources_.end() && (source->second.pixels || source->second.text || source->second.failed ||
                                     source->second.loading.valid()))
        return false;
    if (pictures_.count(name) > 0 || making_.count(name) > 0) return false;
    // Keys are sorted, so the first key not below "a.png@" is a scaled copy such as "a.png@64x32"
    // if any exists; checking that one key is enough.
    const std::string sized = name + "@";  // the keys of its scaled copies
    auto madeOf = [&sized](const auto& byKey) {
        const auto copy = byKey.lower_bound(sized);
        return copy != byKey.end() && copy->first.compare(0, sized.size(), sized) == 0;
    };
    return !madeOf(pictures_) && !madeOf(making_);
}

const SpriteTextures::Picture* SpriteTextures::Get(const Sprite& sprite, Vec2 screenPixels) {
    Source& source = SourceOf(sprite);
    if (source.failed || source.loading.valid()) return nullptr;
    std::string key = sprite.file.string();
    const int width = exactSizes_ ? Exact(screenPixels.x) : Bucket(std::fabs(screenPixels.x));
    const int height = exactSizes_ ? Exact(screenPixels.y) : Bucket(std::fabs(screenPixels.y));
    // With exact sizes a 100 x 50 PNG is keyed "a.png" only when drawn at 100 x 50, and
    // "a.png@80x40" at 80 x 40. Otherwise a PNG has the plain key at every size.
    const bool ownSize = !source.svg && (!exactSizes_ || (width == static_cast<int>(source.natural.x) &&
                                                          height == static_cast<int>(source.natural.y)));
    if (!ownSize) key += "@" + std::to_string(width) + "x" + std::to_string(height);
    // An entry without a texture is a remembered failure. Asking refreshes it too, so it is tried
    // again only after it has gone unasked long enough to be evicted.
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.picture.texture ? &it->second.picture : nullptr;
    }
    if (making_.count(key) > 0) return Adopt(key);
    if (ownSize && !exactSizes_) return nullptr;  // a PNG that failed to upload
    // After a making in frame 10, other sizes in frames 11 to 15 borrow the nearest picture and
    // frame 16 may make a new one. Frame 10 itself is exempt, and lastMade starts at
    // -kSettleFrames so the first making never waits. With nothing to borrow, a new one is made
    // anyway.
    if (!atOnce_ && frame_ != source.lastMade && frame_ - source.lastMade < kSettleFrames) {
        // The nearest may be one still being made (started under the curtain): it is waited for.
        if (!AdoptEveryMakingOf(sprite.file.string())) return nullptr;
        if (const Picture* near = Nearest(sprite.file.string(), width, height)) return near;
    }
    if (!source.svg && !source.pixels) {  // let go after its last scaling: decoded again first
        // The flag is spent here: a failure found after waiting goes on to the empty entry below
        // instead of starting the same load again.
        if (!std::exchange(source.decodeFailed, false)) {
            source.loading = decoder_->Take(sprite.file);
            Resolve(source, sprite);
            if (source.loading.valid()) return nullptr;
        }
        if (!source.pixels) {
            pictures_[key] = {Picture{}, frame_, true};  // not at this size, and not asked again
            return nullptr;
        }
    }
    source.lastMade = frame_;
    source.pixelsUsed = frame_;
    PictureSource from;
    from.pixels = source.pixels;
    from.svg = source.text;
    from.opaque = source.opaque;
    // Must follow the copy into from, which keeps the pixels alive for the job. The limit is
    // 524288 pixels: 1024 x 512 is let go, 800 x 600 (480000) is kept.
    if (source.pixels && source.pixels->w * source.pixels->h >= kLetGoPixels) {
        // A backdrop's own pixels are several times its copy at the window's size; they are
        // needed again only when the window changes size, and can be decoded again then.
        source.pixels.reset();
    }
    // A packaged_task can only be moved, so a shared pointer lets the lambda that runs it be
    // copied. The task captures nothing of this cache, and an exception in MakePicture is stored
    // in the future for Adopt to catch.
    auto job =
        std::make_shared<std::packaged_task<MadePicture()>>([from = std::move(from), width, height, ownSize] {
            return MakePicture(from, width, height, ownSize);
        });
    // Listed before the job runs, because Adopt looks the key up here; a job run on the spot is
    // then adopted in this same call.
    making_[key] = {job->get_future().share(), ownSize, frame_};
    decoder_->Run([job] { (*job)(); });
    return Adopt(key);
}

// The key must be in making_. A finished making moves from there to pictures_, as a texture or as
// an empty entry; an unfinished one is queued for WaitForPending.
const SpriteTextures::Picture* SpriteTextures::Adopt(const std::string& key) {
    auto it = making_.find(key);
    if (!Ready(it->second.made)) {
        waitingMakes_.push_back(it->second.made);
        return nullptr;
    }
    MadePicture made;
    try {
        made = it->second.made.get();
    } catch (const std::exception& e) {  // out of memory on the worker: drawn as nothing
        Log::Warn("picture " + key + " cannot be made: " + e.what());
    }
    // Elsewhere a PNG's own size is its one texture; with exact sizes it is a copy, made again
    // from the file like any other size.
    const bool evictable = !it->second.ownSize || exactSizes_;
    // Invalidates it, so evictable has to be worked out before.
    making_.erase(it);
    const Picture* picture = made.surface ? Upload(key, made.surface.get(), evictable, made.opaque) : nullptr;
    if (!picture) pictures_[key] = {Picture{}, frame_, true};  // do not retry every frame
    return picture;
}

bool SpriteTextures::AdoptEveryMakingOf(const std::string& file) {
    // Keys are copied first because Adopt erases from making_, which would break the loop over it.
    std::vector<std::string> keys;
    const std::string sized = file + "@";
    for (const auto& [key, making] : making_)
        if (key == file || key.starts_with(sized)) keys.push_back(key);
    bool all = true;
    // A null result whose key has left making_ is a failure, not a wait. The loop does not stop
    // early, so every unfinished making is queued together.
    for (const std::string& key : keys)
        if (!Adopt(key) && making_.count(key) > 0) all = false;
    return all;
}

// Only waits: results are taken over when the sprite is next asked for. A future queued twice
// costs nothing, as its second wait returns at once.
bool SpriteTextures::WaitForPending() {
    if (!pending()) return false;
    for (const auto& load : waitingLoads_)
        load.wait();
    for (const auto& made : waitingMakes_)
        made.wait();
    waitingLoads_.clear();
    waitingMakes_.clear();
    return true;
}

// The futures also live in sources_ and making_, so the work is still found, and queued again if
// unfinished, at the next request.
void SpriteTextures::ForgetPending() {
    waitingLoads_.clear();
    waitingMakes_.clear();
}

size_t SpriteTextures::sourceBytes() const {
    size_t bytes = 0;
    for (const auto& [file, source] : sources_)
        if (source.pixels) bytes += static_cast<size_t>(source.pixels->pitch) * source.pixels->h;
    return bytes;
}

// Distance is the sum of both differences: for 100 x 50, a 96 x 48 picture (6) beats 128 x 64
// (42). The chosen one counts as used, so it is not evicted while it stands in.
const SpriteTextures::Picture* SpriteTextures::Nearest(const std::string& file, int width, int height) {
    Entry* best = nullptr;
    int bestDistance = 0;
    auto consider = [&](Entry& entry) {
        if (!entry.picture.texture) return;
        const int distance = std::abs(entry.picture.width - width) + std::abs(entry.picture.height - height);
        if (!best || distance < bestDistance) {
            best = &entry;
            bestDistance = distance;
        }
    };
    if (auto own = pictures_.find(file); own != pictures_.end()) consider(own->second);
    const std::string sized = file + "@";
    for (auto it = pictures_.lower_bound(sized); it != pictures_.end() && it->first.starts_with(sized); ++it)
        consider(it->second);
    if (!best) return nullptr;
    best->lastUsed = frame_;
    return &best->picture;
}

void SpriteTextures::KeepOnly(const std::vector<std::filesystem::path>& files) {
    std::set<std::string> kept;
    for (const auto& file : files)
        kept.insert(file.string());
    // Entries that are not evictable stay even for unlisted files: Get has no way to make a PNG's
    // single texture again.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        const std::string file = it->first.substr(0, it->first.find('@'));
        if (!it->second.evictable || kept.count(file) > 0) {
            ++it;
            continue;
        }
        if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
        it = pictures_.erase(it);
    }
    // Pictures being made hold the pixels they are made of, so letting go here never spoils one.
    for (auto& [file, source] : sources_)
        if (kept.count(file) == 0) source.pixels.reset();
}

// A picture last used in frame 10 is freed when frame_ reaches 310, so pointers from Get should
// not be kept across frames.
void SpriteTextures::EndFrame() {
    ++frame_;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (!it->second.evictable || frame_ - it->second.lastUsed < kKeepFrames) {
            ++it;
            continue;
        }
        if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
        it = pictures_.erase(it);
    }
    // Pictures being made hold the pixels they are made of, so letting go here never spoils one.
    for (auto& [file, source] : sources_)
        if (source.pixels && frame_ - source.pixelsUsed >= kKeepFrames) source.pixels.reset();
    // A picture made for a frame that never came back for it.
    std::erase_if(making_, [this](const auto& making) {
        // A making still running stays listed whatever its age, so a new request joins it instead
        // of starting another.
        return frame_ - making.second.started >= kKeepFrames && Ready(making.second.made);
    });
}

}  // namespace engine::sdl
