/*
 * Streams a WAV by pull: Fill asks the SDL converter for output, and when that runs dry Feed reads
 * another piece of the file into it. Open parses the header and must leave the file at the first
 * data byte, because Feed reads on from there and counts its progress in read_. The finished
 * object owns both the file and the converter.
 */
#include "engine/sdl/WavStream.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace engine::sdl {
namespace {

// Enough to reach the "data" chunk of any WAV a tool writes (format, then perhaps a list of tags).
constexpr std::size_t kHeadBytes = 64 * 1024;
// Read from the file per piece: about 50 ms of 16-bit stereo at 44.1 kHz.
constexpr std::size_t kPieceBytes = 8192;

SDL_AudioFormat SdlFormat(WavLayout::Sample sample) {
    switch (sample) {
        case WavLayout::Sample::U8:
            return AUDIO_U8;
        case WavLayout::Sample::S16:
            return AUDIO_S16LSB;
        case WavLayout::Sample::S32:
            return AUDIO_S32LSB;
        case WavLayout::Sample::F32:
            return AUDIO_F32LSB;
    }
    return AUDIO_S16LSB;
}

}  // namespace

std::unique_ptr<WavStream> WavStream::Open(const std::filesystem::path& path, int rate,
                                           SDL_AudioFormat format, int channels, bool loop) {
    std::error_code ec;
    const std::uintmax_t fileBytes = std::filesystem::file_size(path, ec);
    if (ec) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!file) return nullptr;
    std::string head(static_cast<std::size_t>(std::min<std::uintmax_t>(fileBytes, kHeadBytes)), '\0');
    const std::size_t got = SDL_RWread(file, head.data(), 1, head.size());
    // After a short read the zero padding must not reach the header parser as file content.
    head.resize(got);
    const auto layout = ReadWavLayout(head, fileBytes);
    SDL_AudioStream* converter =
        layout ? SDL_NewAudioStream(SdlFormat(layout->sample), static_cast<Uint8>(layout->channels),
                                    layout->sampleRate, format, static_cast<Uint8>(channels), rate)
               : nullptr;
    // Reading the head moved the file position, so it is set to the data here. No WavStream owns
    // the handles yet, so a failure releases them by hand.
    if (!converter || SDL_RWseek(file, static_cast<Sint64>(layout->dataOffset), RW_SEEK_SET) < 0) {
        if (converter) SDL_FreeAudioStream(converter);
        SDL_RWclose(file);
        return nullptr;
    }
    const int frameBytes = channels * SDL_AUDIO_BITSIZE(format) / 8;
    const Uint8 silence = format == AUDIO_U8 ? 0x80 : 0;
    return std::unique_ptr<WavStream>(new WavStream(file, converter, *layout, loop, frameBytes, silence));
}

WavStream::~WavStream() {
    SDL_FreeAudioStream(converter_);
    SDL_RWclose(file_);
}

bool WavStream::Feed() {
    if (read_ == layout_.dataBytes) {
        if (!loop_) {
            // After the flush, true sends Fill back for the tail; the next call finds flushed_ set
            // and reports the end.
            if (flushed_) return false;
            SDL_AudioStreamFlush(converter_);  // the converter's last samples
            flushed_ = true;
            return true;
        }
        // A loop rewinds without a flush, so the converter sees end and start as one continuous
        // signal.
        if (SDL_RWseek(file_, static_cast<Sint64>(layout_.dataOffset), RW_SEEK_SET) < 0) return false;
        read_ = 0;
    }
    Uint8 piece[kPieceBytes];
    const std::uint64_t frame = static_cast<std::uint64_t>(layout_.FrameBytes());
    const std::uint64_t want =
        std::min<std::uint64_t>(sizeof piece / frame * frame, layout_.dataBytes - read_);
    const std::size_t got = SDL_RWread(file_, piece, 1, static_cast<std::size_t>(want));
    const std::size_t whole = got / frame * frame;
    // With 4-byte frames and 10 data bytes, the first call takes 8 and the second gets no whole
    // frame, so the length becomes 8 and the repeated call flushes or rewinds. The check for 0
    // keeps a looping clip without one full frame from recursing forever.
    if (whole == 0) {
        if (read_ == 0) return false;  // nothing to play at all
        layout_.dataBytes = read_;     // the file is shorter than its header says: it ends here
        return Feed();
    }
    read_ += whole;
    return SDL_AudioStreamPut(converter_, piece, static_cast<int>(whole)) == 0;
}

void WavStream::Fill(Uint8* out, int len) {
    const int whole = len / frameBytes_ * frameBytes_;  // the converter hands out whole frames only
    int done = 0;
    while (done < whole) {
        const int got = SDL_AudioStreamGet(converter_, out + done, whole - done);
        if (got > 0) {
            done += got;
            continue;
        }
        // Zero bytes means the converter wants more input, not that the clip has ended.
        if (got < 0 || !Feed()) {
            finished_.store(true);
            break;
        }
    }
    // Also covers a partial frame: with 4-byte frames and len 1026, the last 2 bytes are silence.
    SDL_memset(out + done, silence_, static_cast<std::size_t>(len - done));
}

}  // namespace engine::sdl
