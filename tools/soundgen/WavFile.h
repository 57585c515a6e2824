#pragma once
// Writes a Sound as a 16-bit PCM mono WAV file (RIFF, 44.1 kHz), creating folders as needed.
#include <filesystem>
#include <string>

#include "tools/soundgen/Sound.h"

namespace soundgen {

// Returns an empty string on success, otherwise what went wrong.
std::string SaveWav(const Sound& sound, const std::filesystem::path& file);

}  // namespace soundgen
