#include "engine/sdl/StripedPng.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::sdl {
namespace {

constexpr uint8_t kSignature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
constexpr int kMaxSide = 16384;
constexpr uint32_t kMaxStrips = 4096;

void PutU32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

uint32_t GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

void PutChunk(std::string& out, const char* type, std::string_view data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    PutU32(out, static_cast<uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// What PNG's filter `type` predicts for byte i of a row from the bytes before it on its row (left)
// and the row above (above, nullptr for none: zeros).
int Predict(int type, const uint8_t* left, const uint8_t* above, size_t i, int bpp) {
    const int a = i >= static_cast<size_t>(bpp) ? left[i - bpp] : 0;
    const int b = above ? above[i] : 0;
    const int c = above && i >= static_cast<size_t>(bpp) ? above[i - bpp] : 0;
    switch (type) {
        case 1:
            return a;
        case 2:
            return b;
        case 3:
            return (a + b) / 2;
        case 4:
            return Paeth(a, b, c);
        default:
            return 0;
    }
}

// Undoes filter `type` on a row in place, one loop per filter: the decoder's inner loop.
void Unfilter(int type, uint8_t* row, const uint8_t* above, size_t length, int bpp) {
    const size_t b = static_cast<size_t>(bpp);
    switch (type) {
        case 1:
            for (size_t i = b; i < length; ++i)
                row[i] = static_cast<uint8_t>(row[i] + row[i - b]);
            break;
        case 2:
            if (above)
                for (size_t i = 0; i < length; ++i)
                    row[i] = static_cast<uint8_t>(row[i] + above[i]);
            break;
        case 3:
            for (size_t i = 0; i < length; ++i) {
                const int left = i >= b ? row[i - b] : 0;
                row[i] = static_cast<uint8_t>(row[i] + ((left + (above ? above[i] : 0)) >> 1));
            }
            break;
        case 4:
            if (!above) {  // Paeth of (left, 0, 0) is the left byte
                Unfilter(1, row, nullptr, length, bpp);
                break;
            }
            for (size_t i = 0; i < b && i < length; ++i)
                row[i] = static_cast<uint8_t>(row[i] + above[i]);
            for (size_t i = b; i < length; ++i)
                row[i] = static_cast<uint8_t>(row[i] + Paeth(row[i - b], above[i], above[i - b]));
            break;
        default:
            break;
    }
}

// Deflates n bytes into out; flush as zlib's deflate takes it.
bool Deflate(z_stream& z, const uint8_t* data, size_t n, int flush, std::string& out) {
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(n);
    uint8_t buffer[1 << 16];
    do {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        if (deflate(&z, flush) == Z_STREAM_ERROR) return false;
        out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - z.avail_out);
    } while (z.avail_out == 0);
    return z.avail_in == 0;
}

struct Chunk {
    const uint8_t* type = nullptr;  // followed by the data, then the CRC
    uint32_t length = 0;
    const uint8_t* data() const { return type + 4; }
    bool Is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
    bool CrcHolds() const { return crc32(0, type, length + 4) == GetU32(type + 4 + length); }
};

// One picture's strips, shared by the threads decoding them.
struct Strips {
    std::vector<Chunk> chunks;
    std::vector<int> firstRow, rows;
    int width = 0, bpp = 0;
    SDL_Surface* surface = nullptr;
    std::vector<uLong> adler;  // each strip's Adler-32 of its inflated bytes
    std::vector<char> opaque;
    uint32_t expectedAdler = 0;

    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    size_t done = 0;
    bool failed = false;

    size_t RowBytes() const { return 1 + static_cast<size_t>(width) * bpp; }
    bool Decode(size_t strip);
    // Decodes strips until none is left to start.
    void Run() {
        for (size_t strip; (strip = next++) < chunks.size();) {
            bool ok = false;
            try {
                ok = Decode(strip);
            } catch (const std::exception&) {  // out of memory: the ordinary reader may still manage
            }
            std::lock_guard lock(mutex);
            failed = failed || !ok;
            if (++done == chunks.size()) finished.notify_all();
        }
    }
};

bool Strips::Decode(size_t strip) {
    const Chunk& chunk = chunks[strip];
    if (!chunk.CrcHolds()) return false;
    const uint8_t* in = chunk.data();
    size_t inLength = chunk.length;
    if (strip == 0) {  // the zlib header: deflate, no preset dictionary
        if (inLength < 2 || (in[0] & 0x0f) != 8 || (in[0] >> 4) > 7 || (in[1] & 0x20) != 0 ||
            ((in[0] << 8) | in[1]) % 31 != 0)
            return false;
        in += 2;
        inLength -= 2;
    }
    // Row by row through two rows of memory (this one and the one above), straight into the
    // surface: a strip's inflated bytes are never all held at once.
    std::vector<uint8_t> twoRows(2 * RowBytes());
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = static_cast<uInt>(inLength);
    const size_t length = RowBytes() - 1;
    uLong sum = adler32(0, nullptr, 0);
    bool allOpaque = true, intact = true;
    int status = Z_OK;
    for (int r = 0; r < rows[strip] && intact; ++r) {
        uint8_t* row = twoRows.data() + (r % 2) * RowBytes();
        z.next_out = row;
        z.avail_out = static_cast<uInt>(RowBytes());
        status = inflate(&z, Z_SYNC_FLUSH);
        const int type = row[0];
        // The row above belongs to this strip, except on its first row, which may not refer to it
        // (the image's first row has zeros above, as every PNG).
        intact = z.avail_out == 0 && (status == Z_OK || status == Z_STREAM_END) && type <= 4 &&
                 !(r == 0 && strip > 0 && type >= 2);
        if (!intact) break;
        sum = adler32(sum, row, static_cast<uInt>(RowBytes()));
        uint8_t* pixels = row + 1;
        const uint8_t* above = r > 0 ? twoRows.data() + ((r + 1) % 2) * RowBytes() + 1 : nullptr;
        Unfilter(type, pixels, above, length, bpp);
        auto* out = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(firstRow[strip] + r) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = pixels + static_cast<size_t>(x) * bpp;
            const Uint32 alpha = bpp == 4 ? p[3] : 0xff;
            allOpaque = allOpaque && alpha == 0xff;
            out[x] = alpha << 24 | static_cast<Uint32>(p[0]) << 16 | static_cast<Uint32>(p[1]) << 8 | p[2];
        }
    }
    // Past its rows a strip holds nothing more: the end of the stream (the last strip, followed by
    // the checksum) or the end of its flush.
    uint8_t more = 0;
    if (intact && status != Z_STREAM_END) {
        z.next_out = &more;
        z.avail_out = 1;
        status = inflate(&z, Z_SYNC_FLUSH);
        intact = z.avail_out == 1;
    }
    const size_t left = z.avail_in;
    inflateEnd(&z);
    const bool last = strip + 1 == chunks.size();
    if (!intact ||
        (last ? status != Z_STREAM_END || left != 4 : (status != Z_OK && status != Z_BUF_ERROR) || left != 0))
        return false;
    if (last) expectedAdler = GetU32(in + inLength - 4);
    adler[strip] = sum;
    opaque[strip] = allOpaque;
    return true;
}

}  // namespace

std::string EncodeStripedPng(const uint8_t* pixels, int width, int height, int stride, bool alpha,
                             int stripRows) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || stripRows <= 0) return {};
    const int bpp = alpha ? 4 : 3;
    const size_t length = static_cast<size_t>(width) * bpp;
    std::string out(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    std::string header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header += {8, static_cast<char>(alpha ? 6 : 2), 0, 0, 0};  // 8 bits, RGB(A), deflate, no interlace
    PutChunk(out, "IHDR", header);
    std::vector<int> rows;
    for (int y = 0; y < height; y += stripRows)
        rows.push_back(std::min(stripRows, height - y));
    std::string strips;
    PutU32(strips, static_cast<uint32_t>(rows.size()));
    for (int count : rows)
        PutU32(strips, static_cast<uint32_t>(count));
    PutChunk(out, "stRP", strips);

    z_stream z{};
    if (deflateInit(&z, Z_BEST_COMPRESSION) != Z_OK) return {};
    std::vector<uint8_t> candidate(1 + length), best(1 + length);
    int y = 0;
    bool written = true;
    for (size_t strip = 0; strip < rows.size() && written; ++strip) {
        std::string data;
        for (int r = 0; r < rows[strip] && written; ++r, ++y) {
            const uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * stride;
            const uint8_t* above = y > 0 ? row - stride : nullptr;
            // The filter that leaves the smallest bytes, as PNG writers usually choose; a strip's
            // first row may not look at the row above, which another thread decodes.
            long bestCost = -1;
            for (int type = 0; type <= (r == 0 ? 1 : 4); ++type) {
                candidate[0] = static_cast<uint8_t>(type);
                long cost = 0;
                for (size_t i = 0; i < length; ++i) {
                    candidate[1 + i] = static_cast<uint8_t>(row[i] - Predict(type, row, above, i, bpp));
                    cost += std::abs(static_cast<int8_t>(candidate[1 + i]));
                }
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    best.swap(candidate);
                }
            }
            written = Deflate(z, best.data(), best.size(), Z_NO_FLUSH, data);
        }
        written = written && Deflate(z, nullptr, 0, strip + 1 == rows.size() ? Z_FINISH : Z_FULL_FLUSH, data);
        PutChunk(out, "IDAT", data);
    }
    deflateEnd(&z);
    if (!written) return {};
    PutChunk(out, "IEND", {});
    return out;
}

std::optional<StripedPicture> DecodeStripedPng(std::string_view file, const SpreadWork& spread, int helpers) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    if (file.size() < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
        return std::nullopt;
    auto strips = std::make_shared<Strips>();
    std::optional<Chunk> header, table;
    bool ended = false;
    for (size_t at = sizeof kSignature; !ended && file.size() - at >= 12;) {
        Chunk chunk{bytes + at + 4, GetU32(bytes + at)};
        if (chunk.length > file.size() - at - 12) return std::nullopt;
        at += 12 + static_cast<size_t>(chunk.length);
        if (!header && !chunk.Is("IHDR")) return std::nullopt;
        if (chunk.Is("IHDR")) {
            if (header) return std::nullopt;
            header = chunk;
        } else if (chunk.Is("IDAT")) {
            strips->chunks.push_back(chunk);
        } else if (chunk.Is("stRP")) {
            table = chunk;
        } else if (chunk.Is("IEND")) {
            ended = true;
        } else if (chunk.Is("tRNS") || ((chunk.type[0] & 0x20) == 0 && !chunk.Is("PLTE"))) {
            return std::nullopt;  // a colour key, or a chunk every reader must understand
        }
    }
    if (!ended || !table || header->length != 13 || !header->CrcHolds() || !table->CrcHolds())
        return std::nullopt;
    const uint8_t* h = header->data();
    const uint32_t width = GetU32(h), height = GetU32(h + 4);
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || h[8] != 8 ||
        (h[9] != 2 && h[9] != 6) || h[10] != 0 || h[11] != 0 || h[12] != 0)
        return std::nullopt;
    const uint32_t count = table->length >= 4 ? GetU32(table->data()) : 0;
    if (count < 1 || count > kMaxStrips || table->length != 4 + 4 * count || count != strips->chunks.size())
        return std::nullopt;
    uint64_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t rows = GetU32(table->data() + 4 + 4 * i);
        if (rows < 1 || rows > height) return std::nullopt;
        strips->firstRow.push_back(static_cast<int>(total));
        strips->rows.push_back(static_cast<int>(rows));
        total += rows;
    }
    if (total != height) return std::nullopt;

    SurfacePtr surface = AdoptSurface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return std::nullopt;
    strips->width = static_cast<int>(width);
    strips->bpp = h[9] == 6 ? 4 : 3;
    strips->surface = surface.get();
    strips->adler.assign(count, 0);
    strips->opaque.assign(count, 0);
    // Helpers that start after every strip was taken find nothing to do; this thread waits only for
    // strips already being decoded, so it never waits on work that has not started.
    const int extra = std::min(helpers, static_cast<int>(count) - 1);
    for (int i = 0; spread && i < extra; ++i)
        spread([strips] { strips->Run(); });
    strips->Run();
    std::unique_lock lock(strips->mutex);
    strips->finished.wait(lock, [&] { return strips->done == count; });
    if (strips->failed) return std::nullopt;
    uLong adler = strips->adler[0];
    for (uint32_t i = 1; i < count; ++i)
        adler = adler32_combine(adler, strips->adler[i],
                                static_cast<z_off_t>(strips->RowBytes() * strips->rows[i]));
    if (adler != strips->expectedAdler) return std::nullopt;
    StripedPicture picture;
    picture.pixels = std::move(surface);
    picture.opaque = std::all_of(strips->opaque.begin(), strips->opaque.end(), [](char o) { return o != 0; });
    return picture;
}

}  // namespace engine::sdl
