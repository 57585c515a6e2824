#include "engine/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/LineBreaks.h"

namespace engine::sdl {
namespace {

std::string ReadFace(const char* file) {
    for (const auto& root : Resources::AssetRoots()) {
        const std::filesystem::path path = root / "Fonts" / file;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        if (auto bytes = files::ReadAll(path); bytes && !bytes->empty()) return std::move(*bytes);
        Log::Warn("font " + path.string() + " cannot be read");
    }
    return {};
}

}  // namespace

TextTextures::~TextTextures() {
    WaitForPending();  // no job may outlive the fonts it renders with
    WaitForStarted();
    for (auto& [look, renderings] : renderings_)
        for (auto& [size, entry] : renderings.bySize)
            if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    for (auto& [key, font] : fonts_)
        if (font.font) TTF_CloseFont(font.font);
}

TTF_Font* TextTextures::FontFor(Text::Style style, int size, int outline) {
    if (!facesLoaded_) {
        facesLoaded_ = true;
        if (!TTF_WasInit() && TTF_Init() != 0)
            Log::Warn(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
        boldBytes_ = ReadFace("Comfortaa-Bold.ttf");
        regularBytes_ = ReadFace("Comfortaa-Regular.ttf");
        if (boldBytes_.empty() && regularBytes_.empty())
            Log::Warn("text: no font under Fonts/ in the asset folders; texts are not drawn");
    }
    const bool bold = style == Text::Style::Bold;
    const std::string& bytes =
        (bold && !boldBytes_.empty()) || regularBytes_.empty() ? boldBytes_ : regularBytes_;
    if (bytes.empty()) return nullptr;
    auto [it, fresh] = fonts_.try_emplace({static_cast<int>(style), size, outline});
    Font& font = it->second;
    font.lastUsed = frame_;
    if (!fresh) return font.font;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    font.font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (font.font)
        TTF_SetFontOutline(font.font, outline);
    else
        Log::Warn(std::string("text: the font cannot be opened at size ") + std::to_string(size) + ": " +
                  TTF_GetError());
    return font.font;
}

const TextTextures::Rendered* TextTextures::Nearest(Renderings& renderings, int pixelSize, int frame) {
    Entry* best = nullptr;
    for (auto& [size, entry] : renderings.bySize)
        if (entry.rendered.texture && (!best || std::abs(entry.rendered.pixelSize - pixelSize) <
                                                    std::abs(best->rendered.pixelSize - pixelSize)))
            best = &entry;
    if (!best) return nullptr;
    best->lastUsed = frame;
    return &best->rendered;
}

const TextTextures::Rendered* TextTextures::Get(const Request& r) {
    if (r.text.empty() || r.pixelSize <= 0) return nullptr;
    const int size = std::min(r.pixelSize, kMaxPixelSize);
    Renderings& renderings = renderings_[Look{std::string(r.text), static_cast<int>(r.style),
                                              static_cast<int>(r.align), r.rgb, r.outline > 0}];
    auto [it, fresh] = renderings.bySize.try_emplace({r.pixelSize, r.outline, r.wrapWidth});
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    if (!fresh) {
        if (Finish(entry)) return &entry.rendered;
        if (entry.making.valid()) awaited_.push_back(entry.making);  // on its way: the next wait has it
        return nullptr;
    }
    if (!atOnce_ && frame_ != renderings.lastMade && frame_ - renderings.lastMade < kSettleFrames) {
        renderings.bySize.erase(it);  // not made yet: asked again once the text has settled
        return Nearest(renderings, r.pixelSize, frame_);
    }
    renderings.lastMade = frame_;
    // Fonts are opened here, on the thread that closes them: only rendering goes to the workers.
    Job job{std::string(r.text),
            r.wrapWidth,
            r.align,
            r.rgb,
            FontFor(r.style, size, r.outline),
            r.outline > 0 ? FontFor(r.style, size, 0) : nullptr,
            std::make_shared<std::promise<SurfacePtr>>(),
            {}};
    if (!job.font || (r.outline > 0 && !job.plain)) return nullptr;
    if (!job.plain) job.plain = job.font;
    job.result = job.done->get_future().share();
    entry.rendered.pixelSize = r.pixelSize;
    entry.rendered.outline = r.outline;
    entry.making = job.result;
    if (!workers_) {
        RenderAll({job});
        return Finish(entry) ? &entry.rendered : nullptr;
    }
    waiting_[{static_cast<int>(r.style), size}].push_back(std::move(job));
    return nullptr;
}

SurfacePtr TextTextures::Render(const Job& job) {
    TTF_SetFontWrappedAlign(job.font, job.align == Text::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : job.align == Text::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_CENTER);
    // Lines are broken by the plain glyphs' widths: outlined glyphs are
    // wider, and an outline pass left to wrap itself would break a title that fits its fill onto
    // two lines and stand beside the one-line fill as a ghost. So both passes share one set of
    // breaks, and SDL_ttf only breaks where the text has a line break.
    TTF_Font* plain = job.plain;
    const std::string text = BreakLines(job.text, job.wrapWidth, [plain](const std::string& line) {
        int width = 0;
        return TTF_SizeUTF8(plain, line.c_str(), &width, nullptr) == 0 ? width : 0;
    });
    const SDL_Color color{static_cast<Uint8>(job.rgb >> 16), static_cast<Uint8>(job.rgb >> 8),
                          static_cast<Uint8>(job.rgb), 255};
    return AdoptSurface(TTF_RenderUTF8_Blended_Wrapped(job.font, text.c_str(), color, 0));
}

void TextTextures::RenderAll(const std::vector<Job>& jobs) {
    for (const Job& job : jobs) {
        try {
            job.done->set_value(Render(job));
        } catch (const std::exception&) {  // out of memory breaking the lines: drawn as nothing
            job.done->set_value(nullptr);
        }
    }
}

bool TextTextures::WaitForPending() {
    if (!pending()) return false;
    // What was started without a wait is finished first: the texts asked for again are among it
    // (the others waiting for this wait are rendered below), and a font object serves one thread
    // at a time.
    WaitForStarted();
    awaited_.clear();
    if (waiting_.empty()) return true;
    auto groups = std::move(waiting_);
    waiting_.clear();
    // This thread renders the size with the most to render meanwhile rather than only wait: the
    // workers may have the frame's pictures to make first.
    auto characters = [](const std::vector<Job>& jobs) {
        size_t n = 0;
        for (const Job& job : jobs)
            n += job.text.size();
        return n;
    };
    const auto own = std::max_element(groups.begin(), groups.end(), [&](const auto& a, const auto& b) {
        return characters(a.second) < characters(b.second);
    });
    std::vector<std::shared_future<SurfacePtr>> rendering;
    for (auto other = groups.begin(); other != groups.end(); ++other) {
        if (other == own) continue;
        for (const Job& job : other->second)
            rendering.push_back(job.result);
        workers_->Run([jobs = std::move(other->second)] { RenderAll(jobs); });
    }
    RenderAll(own->second);
    for (const auto& done : rendering)
        done.wait();
    return true;
}

void TextTextures::StartPending() {
    if (!waiting_.empty()) WaitForStarted();  // a font object serves one thread at a time
    for (auto& [size, jobs] : waiting_) {
        for (const Job& job : jobs)
            started_.push_back(job.result);
        workers_->Run([jobs = std::move(jobs)] { RenderAll(jobs); });
    }
    waiting_.clear();
    awaited_.clear();
}

void TextTextures::WaitForStarted() {
    for (const auto& done : started_)
        done.wait();
    started_.clear();
}

bool TextTextures::Finish(Entry& entry) {
    if (entry.making.valid()) {
        if (entry.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        const SurfacePtr surface = entry.making.get();
        entry.making = {};
        // No surface: e.g. a text of only line breaks.
        if (surface) entry.rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
        if (entry.rendered.texture) {
            entry.rendered.width = surface->w;
            entry.rendered.height = surface->h;
            SDL_SetTextureBlendMode(entry.rendered.texture, SDL_BLENDMODE_BLEND);
        }
    }
    return entry.rendered.texture != nullptr;
}

void TextTextures::EndFrame() {
    WaitForPending();  // nothing is let go while a worker may still render with it
    std::erase_if(started_, [](const auto& done) {
        return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    ++frame_;
    for (auto look = renderings_.begin(); look != renderings_.end();) {
        auto& bySize = look->second.bySize;
        for (auto it = bySize.begin(); it != bySize.end();) {
            if (frame_ - it->second.lastUsed < kKeepFrames) {
                ++it;
                continue;
            }
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = bySize.erase(it);
        }
        look = bySize.empty() && frame_ - look->second.lastMade >= kSettleFrames ? renderings_.erase(look)
                                                                                 : std::next(look);
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (frame_ - it->second.lastUsed < kKeepFrames) {
            ++it;
            continue;
        }
        WaitForStarted();  // a text started without a wait may still render with it
        if (it->second.font) TTF_CloseFont(it->second.font);
        it = fonts_.erase(it);
    }
}

}  // namespace engine::sdl
