#pragma once
// The audio backend on SDL2_mixer: every voice is a mixer channel playing a chunk. A clip's file is
// decoded once into a chunk and kept for the run (the game's clips are short cues and two music
// loops). A voice id names one play on one channel; once the channel plays something else, the old
// id is stale and every call with it does nothing, so a source can never stop another's sound.
// The listener's pause holds every channel and, on release, resumes only the voices that were not
// paused on their own.
//
// A long clip (a music loop) is not decoded whole, which would hold a minute of samples in memory:
// it streams from its file (WavStream) on a channel of its own, which plays a short silent chunk
// over and over while an effect of the channel writes the clip's samples over it. So two tracks
// cross-fade as two streams, and volume, pause and stop work on them as on any channel. A long file
// that does not stream (not a plain WAV) is decoded whole like a cue.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/sdl/WavStream.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlAudioBackend : public AudioBackend {
  public:
    // Opens the mixer on the already-initialised SDL audio subsystem; nullptr (logged) when the
    // device cannot open, and the caller keeps the null backend.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    bool IsPlaying(Voice voice) const override;
    void PauseAll(bool paused) override;

    static constexpr int kChannels = 32;
    // Clips whose file is at least this long stream instead of being decoded whole.
    static constexpr std::uintmax_t kStreamBytes = 512 * 1024;

  private:
    SdlAudioBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(Voice voice) const;  // -1 when the voice is stale
    // Starts the clip streamed from its file when it is long and streams; 0 otherwise.
    Voice Stream(const AudioClip& clip, float volume, bool loop);
    Voice Started(int channel, float volume);  // names the play just started on the channel
    void Halt(int channel);

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;  // by file; null: unloadable
    // What a streaming channel plays under its samples, and the silence it is made of.
    std::vector<unsigned char> silence_;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> carrier_;
    std::vector<std::unique_ptr<WavStream>> channelStream_ =
        std::vector<std::unique_ptr<WavStream>>(kChannels);
    std::vector<Voice> channelVoice_ = std::vector<Voice>(kChannels, 0);
    std::vector<bool> channelPaused_ = std::vector<bool>(kChannels, false);  // paused on its own
    Voice next_ = 1;
    bool allPaused_ = false;
    std::set<std::string> reportedFull_;
};

}  // namespace engine::sdl
