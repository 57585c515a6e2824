#pragma once
// Writes an Image as an 8-bit PNG in strips the game decodes side by side (engine/sdl/StripedPng),
// creating folders as needed: RGB when every pixel is opaque, RGBA otherwise.
#include <filesystem>
#include <string>

#include "tools/artgen/Image.h"

namespace artgen {

// Returns an empty string on success, otherwise what went wrong.
std::string SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace artgen
