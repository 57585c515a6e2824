/*
 * Walks the chunks of a RIFF/WAVE header held in memory, without reading any samples. The "fmt "
 * chunk fills in the layout; the "data" chunk, which must come after it, adds the offset and
 * length and ends the walk. An unsupported format, or a head that stops before "data", yields
 * nullopt.
 */
#include "engine/WavLayout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xfffe;

// Builds a little-endian number from its last byte down: 44 AC becomes 0xAC44, which is 44100.
// There is no bounds check here, so callers first make sure the bytes lie within the view.
std::uint32_t Le(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<WavLayout::Sample> SampleOf(std::uint16_t tag, std::uint32_t bits) {
    if (tag == kPcm && bits == 8) return WavLayout::Sample::U8;
    if (tag == kPcm && bits == 16) return WavLayout::Sample::S16;
    if (tag == kPcm && bits == 32) return WavLayout::Sample::S32;
    if (tag == kFloat && bits == 32) return WavLayout::Sample::F32;
    return std::nullopt;
}

}  // namespace

int WavLayout::FrameBytes() const {
    return channels * (sample == Sample::U8 ? 1 : sample == Sample::S16 ? 2 : 4);
}

std::optional<WavLayout> ReadWavLayout(std::string_view head, std::uint64_t fileBytes) {
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<WavLayout> layout;
    std::size_t at = 12;
    while (at + 8 <= head.size()) {
        const std::string_view id = head.substr(at, 4);
        const std::uint64_t size = Le(head, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "data") {
            if (!layout || body > fileBytes) return std::nullopt;  // samples before their format
            // Not zero, as a layout exists only with one or two channels.
            const std::uint64_t frame = static_cast<std::uint64_t>(layout->FrameBytes());
            layout->dataOffset = body;
            // The size field may claim more than the file holds, so the smaller wins, rounded down
            // to whole frames: 1003 bytes of 16-bit stereo, 4 per frame, give 1000.
            layout->dataBytes = std::min<std::uint64_t>(size, fileBytes - body) / frame * frame;
            if (layout->dataBytes == 0) return std::nullopt;
            return layout;
        }
        if (id == "fmt ") {
            // The fields below reach to byte 16 of the body, so a shorter or cut-off chunk must
            // stop here.
            if (size < 16 || body + size > head.size()) return std::nullopt;
            std::uint16_t tag = static_cast<std::uint16_t>(Le(head, body, 2));
            const std::uint32_t channels = Le(head, body + 2, 2), rate = Le(head, body + 4, 4);
            const std::uint32_t bits = Le(head, body + 14, 2);
            if (tag == kExtensible) {
                if (size < 40) return std::nullopt;
                tag = static_cast<std::uint16_t>(Le(head, body + 24, 2));  // the sub-format's tag
            }
            const auto sample = SampleOf(tag, bits);
            if (!sample || channels < 1 || channels > 2 || rate < 1000 || rate > 384000) return std::nullopt;
            layout = WavLayout{*sample, static_cast<int>(channels), static_cast<int>(rate), 0, 0};
        }
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;
}

}  // namespace engine
