#include "tools/artgen/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

std::string SavePng(const Image& image, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return "cannot create " + file.parent_path().string() + ": " + error.message();
    // A picture without a single transparent pixel (a backdrop) is written without its alpha
    // channel: a quarter less to inflate when the game decodes it, which it does before its
    // first frame.
    bool opaque = true;
    for (int y = 0; y < image.Height() && opaque; ++y)
        for (int x = 0; x < image.Width() && opaque; ++x)
            opaque = image.At(x, y).a >= 1 - 0.5f / 255;  // rounds to a full 255
    const int channels = opaque ? 3 : 4;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), channels * 8,
                                       opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
    if (!surface) return std::string("cannot make a surface: ") + SDL_GetError();
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    for (int y = 0; y < image.Height(); ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < image.Width(); ++x) {
            const Colour& c = image.At(x, y);
            uint8_t* pixel = row + channels * x;
            pixel[0] = byte(c.r), pixel[1] = byte(c.g), pixel[2] = byte(c.b);
            if (!opaque) pixel[3] = byte(c.a);
        }
    }
    const int result = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) return "cannot write " + file.string() + ": " + SDL_GetError();
    return {};
}

}  // namespace artgen
