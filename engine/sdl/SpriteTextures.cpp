#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/PictureDecoder.h"

namespace engine::sdl {
namespace {

int Bucket(float pixels) {
    const int wanted = static_cast<int>(std::ceil(std::max(1.0f, pixels)));
    const int rounded =
        (wanted + SpriteTextures::kBucket - 1) / SpriteTextures::kBucket * SpriteTextures::kBucket;
    return std::min(rounded, SpriteTextures::kMaxPixels);
}

int Exact(float pixels) {
    return std::clamp(static_cast<int>(std::lround(std::fabs(pixels))), 1, SpriteTextures::kMaxPixels);
}

SDL_Surface* RasteriseSvg(const std::string& bytes, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

// The colour of every pixel when all are the same, as 0xAARRGGBB.
std::optional<unsigned> OneColour(SDL_Surface* surface) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return std::nullopt;
    const auto* first = static_cast<const Uint32*>(argb->pixels);
    std::optional<unsigned> colour = *first;
    for (int y = 0; y < argb->h && colour; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if (row[x] != *first) {
                colour.reset();
                break;
            }
    }
    SDL_FreeSurface(argb);
    return colour;
}

}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, PictureDecoder* decoder)
    : renderer_(renderer), decoder_(decoder) {
    SDL_RendererInfo info{};
    exactSizes_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SpriteTextures::~SpriteTextures() {
    for (auto& [key, entry] : pictures_)
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
    for (auto& [file, source] : sources_)
        if (source.pixels) SDL_FreeSurface(source.pixels);
}

SpriteTextures::Source& SpriteTextures::SourceOf(const Sprite& sprite) {
    const std::string file = sprite.file.string();
    auto [it, fresh] = sources_.try_emplace(file);
    Source& source = it->second;
    if (!fresh) return source;
    source.svg = sprite.file.extension() == ".svg";
    std::string problem;
    if (file.empty()) {
        problem = "it has no file";
    } else if (source.svg) {
        auto bytes = files::ReadAll(sprite.file);
        SDL_Surface* natural = bytes ? RasteriseSvg(*bytes, 0, 0) : nullptr;
        if (natural) {
            source.bytes = std::move(*bytes);
            source.natural = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
            source.flat = OneColour(natural);
            SDL_FreeSurface(natural);
        } else {
            problem = bytes ? IMG_GetError() : "the file cannot be read";
        }
    } else {
        DecodedPicture decoded = decoder_ ? decoder_->Take(sprite.file) : DecodePng(sprite.file);
        if (SDL_Surface* surface = decoded.surface) {
            source.natural = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
            source.opaque = decoded.opaque;
            // Exact sizes keep the pixels to scale from, and make a texture of the picture's own size
            // only when it is drawn at that size.
            if (exactSizes_)
                source.pixels = surface;
            else if (!Upload(file, surface, false, source.opaque))
                problem = SDL_GetError();
        } else {
            problem = decoded.error;
        }
    }
    if (!problem.empty()) {
        source.failed = true;
        Log::Warn("sprite \"" + sprite.path + "\" (" + file + ") cannot be drawn: " + problem);
    }
    return source;
}

const SpriteTextures::Picture* SpriteTextures::Upload(const std::string& key, SDL_Surface* surface,
                                                      bool evictable, std::optional<bool> opaque) {
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!converted) return nullptr;
        surface = converted;
    }
    Picture picture;
    picture.width = surface->w;
    picture.height = surface->h;
    picture.opaque = opaque ? *opaque : AllOpaque(surface);
    picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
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
        source != sources_.end() && (source->second.pixels || source->second.failed))
        return false;
    if (pictures_.count(name) > 0) return false;
    const std::string sized = name + "@";  // the keys of its scaled copies
    const auto copy = pictures_.lower_bound(sized);
    return copy == pictures_.end() || copy->first.compare(0, sized.size(), sized) != 0;
}

const SpriteTextures::Picture* SpriteTextures::Get(const Sprite& sprite, Vec2 screenPixels) {
    Source& source = SourceOf(sprite);
    if (source.failed) return nullptr;
    std::string key = sprite.file.string();
    const int width = exactSizes_ ? Exact(screenPixels.x) : Bucket(std::fabs(screenPixels.x));
    const int height = exactSizes_ ? Exact(screenPixels.y) : Bucket(std::fabs(screenPixels.y));
    const bool ownSize = !source.svg && (!exactSizes_ || (width == static_cast<int>(source.natural.x) &&
                                                          height == static_cast<int>(source.natural.y)));
    if (!ownSize) key += "@" + std::to_string(width) + "x" + std::to_string(height);
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.picture.texture ? &it->second.picture : nullptr;
    }
    if (ownSize && !exactSizes_) return nullptr;  // a PNG that failed to upload
    if (!atOnce_ && frame_ != source.lastMade && frame_ - source.lastMade < kSettleFrames) {
        if (const Picture* near = Nearest(sprite.file.string(), width, height)) return near;
    }
    source.lastMade = frame_;
    if (!source.svg && !source.pixels && exactSizes_) {  // let go after its last scaling
        DecodedPicture again = decoder_ ? decoder_->Take(sprite.file) : DecodePng(sprite.file);
        source.pixels = again.surface;
        if (!source.pixels)
            Log::Warn("sprite \"" + sprite.path + "\" cannot be decoded again: " + again.error);
    }
    SDL_Surface* surface = nullptr;
    std::optional<bool> opaque;
    if (ownSize) {
        surface = SDL_DuplicateSurface(source.pixels);
        opaque = source.opaque;
    } else if (source.svg) {
        surface = RasteriseSvg(source.bytes, width, height);
    } else if (source.pixels) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface && SDL_SoftStretchLinear(source.pixels, nullptr, surface, nullptr) != 0) {
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
        opaque = source.opaque;
    }
    if (source.pixels && source.pixels->w * source.pixels->h >= kLetGoPixels) {
        // A backdrop's own pixels are several times its copy at the window's size; they are
        // needed again only when the window changes size, and can be decoded again then.
        SDL_FreeSurface(source.pixels);
        source.pixels = nullptr;
    }
    const Picture* picture = surface ? Upload(key, surface, !ownSize, opaque) : nullptr;
    if (!picture) pictures_[key] = {Picture{}, frame_, true};  // do not retry every frame
    return picture;
}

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
}

}  // namespace engine::sdl
