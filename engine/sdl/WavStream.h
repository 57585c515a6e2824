#pragma once
// One long WAV clip played from its file: reads a few kilobytes at a time and converts them to the
// mixer's own format, so a music loop costs a small buffer instead of its whole decoded length.
// Fill runs on the audio thread while the clip plays; nothing else touches the stream then, except
// finished(), which any thread may read.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/WavLayout.h"

namespace engine::sdl {

class WavStream {
  public:
    // nullptr when the file is not a WAV layout that streams (see ReadWavLayout) or cannot be
    // opened; the clip is then decoded whole instead.
    static std::unique_ptr<WavStream> Open(const std::filesystem::path& file, int rate,
                                           SDL_AudioFormat format, int channels, bool loop);
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    // Writes the next len bytes of the clip in the mixer's format; once a clip that does not loop
    // has run out, the rest is silence and finished() turns true.
    void Fill(Uint8* out, int len);
    bool finished() const { return finished_.load(); }

  private:
    WavStream(SDL_RWops* file, SDL_AudioStream* converter, const WavLayout& layout, bool loop, int frameBytes,
              Uint8 silence)
        : file_(file),
          converter_(converter),
          layout_(layout),
          loop_(loop),
          frameBytes_(frameBytes),
          silence_(silence) {}
    // Moves the next piece of the file into the converter; false once there is nothing more to move.
    bool Feed();

    SDL_RWops* file_;
    SDL_AudioStream* converter_;
    WavLayout layout_;
    bool loop_;
    int frameBytes_;  // of the mixer's format
    Uint8 silence_;
    std::uint64_t read_ = 0;  // bytes of the data chunk read since its start
    bool flushed_ = false;
    std::atomic<bool> finished_{false};
};

}  // namespace engine::sdl
