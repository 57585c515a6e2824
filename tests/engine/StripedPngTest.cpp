// Our pictures are PNGs in strips of rows that decode side by side. They must stay PNGs any reader
// reads the same (SDL_image here), our reader must give exactly those pixels on one thread or many,
// and a file that is not striped or is damaged in any way must be declined, never misread.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/Files.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/StripedPng.h"

using namespace engine;

namespace {

// The file as SDL_image reads it, in the layout the game draws.
sdl::SurfacePtr ReadBySdlImage(const std::string& png) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    // The 1 hands the stream over to SDL_image, which closes it whether the load succeeds or
    // fails, so nothing here frees `rw`.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!loaded) return nullptr;
    // The conversion makes a new surface, so the loaded one is still freed below. Every reference
    // ends up with four bytes a pixel, which the row comparison in SamePixels counts on.
    sdl::SurfacePtr argb = sdl::AdoptSurface(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(loaded);
    return argb;
}

// A missing surface on either side is a mismatch, so two failed reads never pass as equal. Rows
// are compared one at a time, and only their `w * 4` bytes of pixels, because the pitches may
// differ and the padding after a row means nothing.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + static_cast<size_t>(y) * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + static_cast<size_t>(y) * b->pitch,
                        static_cast<size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// Helpers on threads of their own, joined when the decode is over.
struct Threads {
    std::vector<std::thread> running;
    sdl::SpreadWork Spread() {
        // The lambda keeps a pointer to this object, so a Threads must stay where it is for as
        // long as the decoder may still call it.
        return [this](std::function<void()> work) { running.emplace_back(std::move(work)); };
    }
    ~Threads() {
        // Destroying a std::thread that is still joinable ends the program, so each is joined
        // before the vector goes.
        for (std::thread& t : running)
            t.join();
    }
};

// One test picture and how it is cut: `stripRows` rows to a strip, with fewer in the last when
// they do not divide the height. `alpha` only says there is a fourth channel; the picture may
// still be opaque all over.
struct Picture {
    const char* name;
    int width, height;
    bool alpha;
    int stripRows;
    bool transparent;  // has a pixel that is not opaque
};

// Rows of bytes that no filter predicts well (noise), with ramps that some filters do.
std::vector<uint8_t> Pixels(const Picture& p) {
    const int channels = p.alpha ? 4 : 3;
    std::vector<uint8_t> bytes(static_cast<size_t>(p.width) * p.height * channels);
    // The seed is fixed, so each call gives the same bytes for the same picture. The tests rely on
    // it when they call this again to learn what Encode wrote.
    uint32_t noise = 12345;
    for (size_t i = 0; i < bytes.size(); ++i) {
        noise = noise * 1103515245u + 12345u;
        const size_t x = i / channels % p.width;
        // Every seventh byte is noise, the others a ramp of three times the column plus the row,
        // wrapped to a byte. In the 7-pixel-wide picture with alpha, a row is 28 bytes, so byte 30
        // is column 0 of row 1 and gets 1.
        bytes[i] = static_cast<uint8_t>(i % 7 == 0 ? noise >> 24 : x * 3 + i / (p.width * channels));
        // Alpha overrides the pattern. Both conditions meet at bytes 3, 47, 91 and so on, which
        // makes every eleventh pixel see-through, beginning with the very first.
        if (p.alpha && i % channels == 3) bytes[i] = p.transparent && i % 11 == 3 ? 0x40 : 0xff;
    }
    return bytes;
}

// The shapes cover strips taller than the picture, a short last strip (5 rows by 2 give 2, 2 and
// 1; 300 by 64 give four full strips and one of 44) and strips of a single row. "one strip" has an
// alpha channel but no see-through pixel.
const std::vector<Picture> kPictures = {
    {"one pixel", 1, 1, false, 64, false},
    {"strips that do not divide the rows", 7, 5, true, 2, true},
    {"a tall picture in strips", 64, 300, false, 64, false},
    {"one strip", 33, 10, true, 100, false},
    {"a strip per row", 300, 17, false, 1, false},
    {"a wide picture with holes", 500, 40, true, 8, true},
};

std::string Encode(const Picture& p) {
    const std::vector<uint8_t> pixels = Pixels(p);
    return sdl::EncodeStripedPng(pixels.data(), p.width, p.height, p.width * (p.alpha ? 4 : 3), p.alpha,
                                 p.stripRows);
}

TEST(StripedPngTest, AStripedPngIsThePngEveryReaderReadsOnOneThreadOrMany) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.name);
        const std::string png = Encode(p);
        ASSERT_FALSE(png.empty());
        const sdl::SurfacePtr reference = ReadBySdlImage(png);
        ASSERT_NE(reference, nullptr) << IMG_GetError();
        // The written pixels themselves, as the reference reads them.
        const std::vector<uint8_t> pixels = Pixels(p);
        const int channels = p.alpha ? 4 : 3;
        const auto* first = static_cast<const Uint32*>(reference->pixels);
        const uint8_t* written = pixels.data();
        // Bytes are written as red, green, blue and perhaps alpha, while the surface holds them as
        // one ARGB number. A picture without alpha must read as fully opaque. This ties the
        // reference to the input, so the encoder and both readers cannot agree on a wrong channel
        // order.
        const Uint32 expected = (p.alpha ? static_cast<Uint32>(written[3]) : 0xffu) << 24 |
                                static_cast<Uint32>(written[0]) << 16 | static_cast<Uint32>(written[1]) << 8 |
                                written[2];
        EXPECT_EQ(*first, expected);
        ASSERT_EQ(reference->w * reference->h * channels, static_cast<int>(pixels.size()));

        for (int helpers : {0, 1, 3}) {
            SCOPED_TRACE(std::to_string(helpers) + " helpers");
            // A new set for each round, declared before the decoded picture, so its threads are
            // joined before the next count of helpers is tried.
            Threads threads;
            const auto decoded = sdl::DecodeStripedPng(png, threads.Spread(), helpers);
            ASSERT_TRUE(decoded.has_value());
            EXPECT_TRUE(SamePixels(decoded->pixels.get(), reference.get()));
            // Opaque is judged by the pixels, not by the channels: "one strip" has alpha, all of
            // it 0xff, and must still count as opaque.
            EXPECT_EQ(decoded->opaque, !p.transparent);
        }
    }
}

TEST(StripedPngTest, EveryPictureTheGameDrawsIsStriped) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BP_GENERATED_ASSETS)) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().string());
        const auto bytes = files::ReadAll(entry.path());
        ASSERT_TRUE(bytes.has_value());
        const auto decoded = sdl::DecodeStripedPng(*bytes);
        ASSERT_TRUE(decoded.has_value()) << "not striped, or damaged";
        EXPECT_TRUE(SamePixels(decoded->pixels.get(), ReadBySdlImage(*bytes).get()));
        ++pictures;
    }
    // Without this an empty asset folder would pass with nothing checked.
    EXPECT_GT(pictures, 0) << "no generated pictures under " << BP_GENERATED_ASSETS;
}

// The offset of a chunk's length field, or npos.
size_t FindChunk(const std::string& png, const char* type, int nth = 0) {
    // The walk begins after the 8-byte PNG signature. A chunk takes 12 bytes besides its data:
    // length, type and CRC, four each.
    for (size_t at = 8; at + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const uint8_t*>(png.data() + at);
        const uint32_t length = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
        // `nth` counts from 0 and goes down only on a chunk of the right type, since the
        // comparison before it short-circuits.
        if (std::memcmp(p + 4, type, 4) == 0 && nth-- == 0) return at;
        at += 12 + length;
    }
    return std::string::npos;
}

// Rewrites the CRC of the chunk at `at`, so a change inside it passes the CRC check.
void FixCrc(std::string& png, size_t at) {
    const auto* p = reinterpret_cast<const uint8_t*>(png.data() + at);
    const uint32_t length = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    // A PNG chunk's CRC covers its type and data but not its length field, hence the start at 4
    // and the 4 added to the length.
    const uint32_t crc = static_cast<uint32_t>(crc32(0, p + 4, length + 4));
    for (int i = 0; i < 4; ++i)
        png[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
}

TEST(StripedPngTest, AFileThatIsNotStripedOrIsDamagedIsDeclined) {
    const Picture picture{"damaged", 40, 30, false, 8, false};
    const std::string good = Encode(picture);
    ASSERT_TRUE(sdl::DecodeStripedPng(good).has_value());
    // Thirty rows in strips of 8 make four strips, of 8, 8, 8 and 6 rows, so the IDAT numbered 3
    // is the last. These offsets are taken in the good file and hold for each damaged copy until
    // its size or order is changed.
    const size_t table = FindChunk(good, "stRP"), secondStrip = FindChunk(good, "IDAT", 1),
                 lastStrip = FindChunk(good, "IDAT", 3);
    ASSERT_NE(table, std::string::npos);
    ASSERT_NE(lastStrip, std::string::npos);

    struct Damage {
        const char* name;
        std::function<void(std::string&)> apply;
    };
    // Cases that call FixCrc get past the chunk's own check, so something deeper has to notice
    // them. Cutting 12 bytes takes off just the empty IEND chunk and leaves all the pixel data in
    // place.
    const std::vector<Damage> damages = {
        {"cut in half", [](std::string& png) { png.resize(png.size() / 2); }},
        {"cut before its end", [](std::string& png) { png.resize(png.size() - 12); }},
        {"a byte of a strip changed", [&](std::string& png) { png[secondStrip + 20] ^= 0x10; }},
        {"a byte of a strip changed and its CRC made to fit",
         [&](std::string& png) {
             png[secondStrip + 20] ^= 0x10;
             FixCrc(png, secondStrip);
         }},
        {"the rows of the strips not adding up",
         [&](std::string& png) {
             // Eight bytes of length and type, then four bytes of data ahead of the row counts;
             // the counts are big-endian, so byte 7 is the low one of the first. The rows then add
             // up to 31 in a picture of 30.
             png[table + 8 + 7] = 9;  // the first strip's rows, 8 → 9
             FixCrc(png, table);
         }},
        {"the stream's checksum changed",
         [&](std::string& png) {
             const auto* p = reinterpret_cast<const uint8_t*>(png.data() + lastStrip);
             // The low two bytes of the length are enough for this strip, which holds only six
             // rows of 120 bytes before compression.
             const uint32_t length = uint32_t(p[2]) << 8 | p[3];
             // A zlib stream ends with its Adler-32 checksum, so the last data byte of the last
             // strip belongs to it. The pixels themselves are untouched.
             png[lastStrip + 8 + length - 1] ^= 0x01;
             FixCrc(png, lastStrip);
         }},
        {"two strips swapped",
         [&](std::string& png) {
             const size_t third = FindChunk(png, "IDAT", 2);
             // Both chunks move whole, each with its CRC still right, and both have eight rows, so
             // the row counts fit as well. Only the order is wrong.
             const std::string second = png.substr(secondStrip, third - secondStrip);
             const size_t thirdEnd = FindChunk(png, "IDAT", 3);
             const std::string thirdChunk = png.substr(third, thirdEnd - third);
             png.replace(secondStrip, second.size() + thirdChunk.size(), thirdChunk + second);
         }},
        {"no strip table", [&](std::string& png) { png.erase(table, 12 + 4 + 4 * 4); }},
        {"not a PNG", [](std::string& png) { png[1] = 'Q'; }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::string png = good;
        damage.apply(png);
        EXPECT_FALSE(sdl::DecodeStripedPng(png).has_value());
    }

    // An ordinary PNG (SDL_image's own writer) is left to the ordinary reader.
    const sdl::SurfacePtr plain = ReadBySdlImage(good);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bp_striped_plain.png";
    ASSERT_EQ(IMG_SavePNG(plain.get(), file.string().c_str()), 0);
    const auto bytes = files::ReadAll(file);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_FALSE(sdl::DecodeStripedPng(*bytes).has_value());
    // The same file that the striped decoder declines must still load through LoadPicture, with
    // the same pixels.
    const sdl::PictureSource read = sdl::LoadPicture(file);
    EXPECT_TRUE(SamePixels(read.pixels.get(), plain.get())) << "read the ordinary way";
    std::filesystem::remove(file);
}

}  // namespace
