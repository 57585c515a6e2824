#include "tools/artgen/PngFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/sdl/StripedPng.h"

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
    const int stride = image.Width() * channels;
    std::vector<uint8_t> pixels(static_cast<size_t>(stride) * image.Height());
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    for (int y = 0; y < image.Height(); ++y) {
        uint8_t* row = pixels.data() + static_cast<ptrdiff_t>(y) * stride;
        for (int x = 0; x < image.Width(); ++x) {
            const Colour& c = image.At(x, y);
            uint8_t* pixel = row + channels * x;
            pixel[0] = byte(c.r), pixel[1] = byte(c.g), pixel[2] = byte(c.b);
            if (!opaque) pixel[3] = byte(c.a);
        }
    }
    // In strips the game decodes side by side: a tall picture in eight, a small one in strips of
    // kMinStripRows (one strip when it is no taller).
    constexpr int kStrips = 8, kMinStripRows = 64;
    const int stripRows = std::max(kMinStripRows, (image.Height() + kStrips - 1) / kStrips);
    const std::string png = engine::sdl::EncodeStripedPng(pixels.data(), image.Width(), image.Height(),
                                                          stride, !opaque, stripRows);
    if (png.empty()) return "cannot encode " + file.string();
    std::filesystem::remove(file, error);  // a fresh file takes the usual permissions
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    if (!out.flush()) return "cannot write " + file.string();
    return {};
}

}  // namespace artgen
