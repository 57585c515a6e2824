#pragma once
// The audio backend on SDL2_mixer: every voice is a mixer channel playing a chunk. A clip's file is
// decoded once into a chunk and kept for the run (the game's clips are short cues and two music
// loops). A voice id names one play on one channel; once the channel plays something else, the old
// id is stale and every call with it does nothing, so a source can never stop another's sound.
// The listener's pause holds every channel and, on release, resumes only the voices that were not
// paused on their own.
//
// A long clip (a music loop) is not decoded whole, which would hold minutes of samples in memory:
// it streams from its file through the mixer's one music stream. Should a second long clip play
// while the stream is busy, it falls back to a decoded chunk on a channel like any cue.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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
    bool IsStream(Voice voice) const { return voice != 0 && voice == streamVoice_; }
    // Starts the clip on the music stream when it is long and the stream is free; 0 otherwise.
    Voice Stream(const AudioClip& clip, float volume, bool loop);

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;   // by file; null: unloadable
    std::map<std::string, std::unique_ptr<Mix_Music, MusicDeleter>> streams_;  // by file; null: unloadable
    Voice streamVoice_ = 0;  // the voice on the music stream; 0 when it is free
    bool streamPaused_ = false;
    std::vector<Voice> channelVoice_ = std::vector<Voice>(kChannels, 0);
    std::vector<bool> channelPaused_ = std::vector<bool>(kChannels, false);  // paused on its own
    Voice next_ = 1;
    bool allPaused_ = false;
    std::set<std::string> reportedFull_;
};

}  // namespace engine::sdl
