#pragma once
// Where the samples of a WAV file lie and how they are laid out, read from the file's first bytes,
// so a long clip can be played from its file a little at a time instead of being decoded whole.
// Only the plain layouts a mixer can convert on the fly are described (integer PCM of 8, 16 or 32
// bits, or 32-bit float, one or two channels); any other file, and any file whose chunks do not add
// up, gets nullopt and is left to a decoder that reads the whole file.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct WavLayout {
    enum class Sample { U8, S16, S32, F32 };  // little-endian, as WAV stores them
    Sample sample = Sample::S16;
    int channels = 0;
    int sampleRate = 0;
    std::uint64_t dataOffset = 0;  // from the start of the file
    std::uint64_t dataBytes = 0;   // whole frames only, and no further than the file goes

    int FrameBytes() const;
};

// head: the file's first bytes (enough to reach its "data" chunk); fileBytes: the whole file's size.
std::optional<WavLayout> ReadWavLayout(std::string_view head, std::uint64_t fileBytes);

}  // namespace engine
