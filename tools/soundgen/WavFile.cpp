/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, then writes it
 * to a `.part` file beside the target and renames that into place. Failures come back as text
 * instead of exceptions from the filesystem calls, which use the error-code overloads.
 */
#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {
namespace {

// Low byte first, as WAV requires, whatever the byte order of the host.
void Put16(std::vector<char>& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void Put32(std::vector<char>& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}
void PutTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::string SaveWav(const Sound& sound, const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return "cannot create " + file.parent_path().string() + ": " + error.message();
    const auto dataBytes = static_cast<uint32_t>(sound.Length() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : sound.Samples()) {
        // Clamping keeps the value within int16_t; without it a sample above 1 would wrap to the
        // opposite sign. For example, 0.5 becomes 16384.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767));
        Put16(out, static_cast<uint16_t>(v));
    }
    const std::filesystem::path partial = file.string() + ".part";
    {
        // The inner block closes the stream before the rename, since Windows refuses to rename a
        // file held open this way.
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!stream) return "cannot write " + partial.string();
    }
    std::filesystem::rename(partial, file, error);
    if (error) return "cannot rename " + partial.string() + ": " + error.message();
    return {};
}

}  // namespace soundgen
