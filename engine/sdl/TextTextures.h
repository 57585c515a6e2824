#pragma once
// Textures of texts, rendered by SDL2_ttf, normally in white so one texture serves every colour (the
// vertex colour tints it) and every fade. A texture is keyed by the string, the style, the pixel size, the
// outline and the wrap width; entries not drawn for a few seconds are freed, so a running counter
// does not pile up textures. The fonts are "Fonts/Comfortaa-Bold.ttf" and "-Regular.ttf" under the
// asset roots; without the regular face the bold one serves both; without any font, texts are not
// drawn (reported once).
#include <map>
#include <string>
#include <string_view>

#include "engine/Text.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class TextTextures {
  public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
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

    explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    const Rendered* Get(const Request& request);  // nullptr when nothing can be drawn
    void EndFrame();

    static constexpr int kKeepFrames = 180;
    static constexpr int kMaxPixelSize = 512;

  private:
    TTF_Font* Font(Text::Style style);

    SDL_Renderer* renderer_;
    bool fontsLoaded_ = false;
    TTF_Font* bold_ = nullptr;
    TTF_Font* regular_ = nullptr;
    struct Entry {
        Rendered rendered;
        int lastUsed = 0;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    int frame_ = 0;
};

}  // namespace engine::sdl
