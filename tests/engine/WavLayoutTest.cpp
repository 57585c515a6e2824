// What a WAV file's first bytes say about where its samples are, for playing it from the file. Any
// layout the stream cannot convert, and any header whose chunks do not add up, is refused (the clip
// is then decoded whole), never read past its bytes.
#include "engine/WavLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

using engine::ReadWavLayout;
using engine::WavLayout;

namespace {

// Writes the lowest byte first, as RIFF stores its numbers. Le(44100, 4) turns 0xAC44 into the
// bytes 44 AC 00 00; with fewer bytes the upper part is dropped.
std::string Le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

// The default UINT32_MAX means that the body's real size is declared; any other value is written
// as given, which lets a case lie about the length.
std::string Chunk(const std::string& id, const std::string& body, std::uint32_t declared = UINT32_MAX) {
    std::string out =
        id + Le(declared == UINT32_MAX ? static_cast<std::uint32_t>(body.size()) : declared, 4) + body;
    // Chunks start at even offsets. The padding byte is not counted in the declared size: 13 bytes
    // of tags declare 13 but occupy 14.
    if (body.size() % 2 == 1) out += '\0';
    return out;
}

// The body is 16 bytes, so the whole chunk takes 24. The block size is the bytes in one frame: 2
// channels of 16 bits give 4.
std::string Fmt(int tag, int channels, int rate, int bits) {
    const int block = channels * bits / 8;
    return Chunk("fmt ", Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) + Le(block, 2) +
                             Le(bits, 2));
}

// The same fields followed by an extension of 22 bytes: 2 for the bits, 4 for the channel mask, 2
// for the sub-format and 14 for the tail. The body is then 40 bytes and the chunk 48.
std::string Extensible(int subTag, int channels, int rate, int bits) {
    const int block = channels * bits / 8;
    const char guidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71";
    // The tail's length is passed explicitly because it contains zero bytes; built from the
    // pointer alone, the string would end at the first one.
    return Chunk("fmt ", Le(0xfffe, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * block, 4) + Le(block, 2) +
                             Le(bits, 2) + Le(22, 2) + Le(bits, 2) + Le(channels == 1 ? 4 : 3, 4) +
                             Le(subTag, 2) + std::string(guidTail, 14));
}

// The declared size covers everything after itself, so the 4 bytes of "WAVE" are added to the
// chunks.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

struct Case {
    const char* name;
    std::string file;
    std::optional<WavLayout> expected;  // dataOffset and dataBytes included
};

// Offsets add up from the parts: 12 bytes of RIFF header, 24 of format and 8 of data header put
// the samples at 44. The extensible format makes that 12 + 48 + 8 = 68, and the tag list adds 8 +
// 14 to give 66.
TEST(WavLayoutTest, DescribesTheLayoutsThatStreamAndRefusesTheRest) {
    const std::string samples(400, 'x');
    const std::string fmt16 = Fmt(1, 1, 44100, 16);
    const std::string tags = Chunk("LIST", std::string(13, 't'));  // odd: padded to 14
    // Refusals are meant to have one cause: six channels come with 396 bytes, 33 whole frames of
    // 12. The huge LIST size would wrap in 32 bits, 44 + 0xfffffff0 becoming 28, and send a reader
    // backwards. With 402 bytes of 4-byte frames, only 100 frames, or 400 bytes, count.
    const Case cases[] = {
        {"16-bit mono", Riff(fmt16 + Chunk("data", samples)),
         WavLayout{WavLayout::Sample::S16, 1, 44100, 44, 400}},
        {"8-bit stereo", Riff(Fmt(1, 2, 22050, 8) + Chunk("data", samples)),
         WavLayout{WavLayout::Sample::U8, 2, 22050, 44, 400}},
        {"float stereo", Riff(Fmt(3, 2, 48000, 32) + Chunk("data", samples)),
         WavLayout{WavLayout::Sample::F32, 2, 48000, 44, 400}},
        {"extensible PCM", Riff(Extensible(1, 2, 44100, 16) + Chunk("data", samples)),
         WavLayout{WavLayout::Sample::S16, 2, 44100, 68, 400}},
        {"a padded tag list before the samples", Riff(fmt16 + tags + Chunk("data", samples)),
         WavLayout{WavLayout::Sample::S16, 1, 44100, 66, 400}},
        {"data longer than the file: what is there", Riff(fmt16 + Chunk("data", samples, 100000)),
         WavLayout{WavLayout::Sample::S16, 1, 44100, 44, 400}},
        {"a half frame at the end is left out",
         Riff(Fmt(1, 2, 44100, 16) + Chunk("data", std::string(402, 'x'))),
         WavLayout{WavLayout::Sample::S16, 2, 44100, 44, 400}},
        {"24-bit", Riff(Fmt(1, 1, 44100, 24) + Chunk("data", samples)), std::nullopt},
        {"compressed (ADPCM)", Riff(Fmt(2, 1, 44100, 4) + Chunk("data", samples)), std::nullopt},
        {"six channels", Riff(Fmt(1, 6, 44100, 16) + Chunk("data", std::string(396, 'x'))), std::nullopt},
        {"extensible float 24", Riff(Extensible(3, 1, 44100, 24) + Chunk("data", samples)), std::nullopt},
        {"rate zero", Riff(Fmt(1, 1, 0, 16) + Chunk("data", samples)), std::nullopt},
        {"samples before their format", Riff(Chunk("data", samples) + fmt16), std::nullopt},
        {"no samples", Riff(fmt16), std::nullopt},
        {"empty data", Riff(fmt16 + Chunk("data", "")), std::nullopt},
        {"format cut short", Riff(fmt16.substr(0, 20)), std::nullopt},
        {"format chunk declares more than there is", Riff(Chunk("fmt ", fmt16.substr(8), 4000)),
         std::nullopt},
        {"a chunk size that overruns everything",
         Riff(fmt16 + Chunk("LIST", "ab", 0xfffffff0u) + Chunk("data", samples)), std::nullopt},
        {"not RIFF", "RIFX" + Riff(fmt16 + Chunk("data", samples)).substr(4), std::nullopt},
        {"not WAVE", Riff(fmt16 + Chunk("data", samples)).replace(8, 4, "AVI "), std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = ReadWavLayout(c.file, c.file.size());
        // Stops here on a mismatch, so the checks below never dereference an empty optional.
        ASSERT_EQ(layout.has_value(), c.expected.has_value());
        if (!layout) continue;
        EXPECT_EQ(layout->sample, c.expected->sample);
        EXPECT_EQ(layout->channels, c.expected->channels);
        EXPECT_EQ(layout->sampleRate, c.expected->sampleRate);
        EXPECT_EQ(layout->dataOffset, c.expected->dataOffset);
        EXPECT_EQ(layout->dataBytes, c.expected->dataBytes);
    }
}

TEST(WavLayoutTest, OnlyTheHeadOfALongFileIsNeeded) {
    // The file goes on far past the bytes read: the samples' length comes from the file's size.
    const std::string head = Riff(Fmt(1, 1, 44100, 16) + Chunk("data", "", 4'000'000));
    // Only 44 bytes are passed, together with the full file size. Limiting the samples to the
    // bytes at hand would give 0 instead of 4,000,000.
    const auto layout = ReadWavLayout(head, 44 + 4'000'000);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->dataOffset, 44u);
    EXPECT_EQ(layout->dataBytes, 4'000'000u);
}

}  // namespace
