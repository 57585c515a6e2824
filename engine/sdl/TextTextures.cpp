#include "engine/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/LineBreaks.h"

namespace engine::sdl {
namespace {

TTF_Font* OpenFont(const char* file) {
    for (const auto& root : Resources::AssetRoots()) {
        const std::filesystem::path path = root / "Fonts" / file;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        if (TTF_Font* font = TTF_OpenFont(path.string().c_str(), 48)) return font;
        Log::Warn("font " + path.string() + " cannot be opened: " + TTF_GetError());
    }
    return nullptr;
}

}  // namespace

TextTextures::~TextTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    if (regular_ && regular_ != bold_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
}

TTF_Font* TextTextures::Font(Text::Style style) {
    if (!fontsLoaded_) {
        fontsLoaded_ = true;
        if (!TTF_WasInit() && TTF_Init() != 0)
            Log::Warn(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
        bold_ = OpenFont("Comfortaa-Bold.ttf");
        regular_ = OpenFont("Comfortaa-Regular.ttf");
        if (!bold_) bold_ = regular_;
        if (!regular_) regular_ = bold_;
        if (!bold_) Log::Warn("text: no font under Fonts/ in the asset folders; texts are not drawn");
    }
    return style == Text::Style::Bold ? bold_ : regular_;
}

const TextTextures::Rendered* TextTextures::Get(const Request& r) {
    if (r.text.empty() || r.pixelSize <= 0) return nullptr;
    const int size = std::min(r.pixelSize, kMaxPixelSize);
    std::string key(r.text);
    key += '\x1f';
    key += std::to_string(static_cast<int>(r.style)) + ',' + std::to_string(static_cast<int>(r.align)) + ',' +
           std::to_string(size) + ',' + std::to_string(r.outline) + ',' + std::to_string(r.wrapWidth) + ',' +
           std::to_string(r.rgb);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.rendered.texture ? &it->second.rendered : nullptr;
    }
    Entry& entry = entries_[key];
    entry.lastUsed = frame_;
    TTF_Font* font = Font(r.style);
    if (!font) return nullptr;
    TTF_SetFontSize(font, size);
    TTF_SetFontWrappedAlign(font, r.align == Text::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : r.align == Text::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
    // Lines are broken by the plain glyphs' widths: outlined glyphs are
    // wider, and an outline pass left to wrap itself would break a title that fits its fill onto
    // two lines and stand beside the one-line fill as a ghost. So both passes share one set of
    // breaks, and SDL_ttf only breaks where the text has a line break.
    TTF_SetFontOutline(font, 0);
    const std::string text = BreakLines(r.text, r.wrapWidth, [font](const std::string& line) {
        int width = 0;
        return TTF_SizeUTF8(font, line.c_str(), &width, nullptr) == 0 ? width : 0;
    });
    TTF_SetFontOutline(font, r.outline);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(),
        SDL_Color{static_cast<Uint8>(r.rgb >> 16), static_cast<Uint8>(r.rgb >> 8), static_cast<Uint8>(r.rgb),
                  255},
        0);
    TTF_SetFontOutline(font, 0);
    if (!surface) return nullptr;  // e.g. a text of only line breaks
    entry.rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.rendered.width = surface->w;
    entry.rendered.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.rendered.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.rendered.texture, SDL_BLENDMODE_BLEND);
    return &entry.rendered;
}

void TextTextures::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed < kKeepFrames) {
            ++it;
            continue;
        }
        if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
        it = entries_.erase(it);
    }
}

}  // namespace engine::sdl
