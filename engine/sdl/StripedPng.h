#pragma once
// PNG files that decode on several threads at once. A PNG's pixels are one deflate stream, which can
// only be inflated from its start, and a backdrop's two million pixels are the longest part of the
// first frame. So our own pictures (tools/artgen) are written in strips of rows: each strip is one
// IDAT chunk whose deflate data ends with a full flush (nothing after it refers back into it), and
// the first row of each strip is filtered without the row above. A private chunk "stRP" lists the
// rows of each strip. Any PNG reader still reads the file as the one stream it is; this reader
// inflates the strips side by side, straight into the 32-bit layout the game draws.
//
// The reader trusts nothing: every chunk's CRC and the stream's Adler-32 are checked, and a file that
// is not striped, or whose strips do not add up, is declined (nullopt), to be read the ordinary way.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdl/PictureDecoder.h"

namespace engine::sdl {

// Straight 8-bit RGB (alpha false) or RGBA rows, `stride` bytes apart, as a PNG of strips of at most
// stripRows rows. Empty when it cannot be written.
std::string EncodeStripedPng(const uint8_t* pixels, int width, int height, int stride, bool alpha,
                             int stripRows);

struct StripedPicture {
    SurfacePtr pixels;  // ARGB8888
    bool opaque = false;
};

// The file's pixels when it is a striped PNG, its strips decoded by this thread and by up to
// `helpers` pieces of work handed to spread. nullopt when it is not one, or is damaged.
std::optional<StripedPicture> DecodeStripedPng(std::string_view file, const SpreadWork& spread = {},
                                               int helpers = 0);

}  // namespace engine::sdl
