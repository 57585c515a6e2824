#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace engine::sdl {

void SdlAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlAudioBackend::MusicDeleter::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warn(std::string("audio: no sound device (") + Mix_GetError() + "); the game plays silently");
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Halting takes the mixer's lock, so once it returns no channel reads a chunk and they can go.
    // The device itself stays open: SDL's close lets two buffers drain (46 ms of silence here) and
    // would hold the game's exit; the run's end closes it with the process (see SdlLoop).
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    streams_.clear();
}

AudioBackend::Voice SdlAudioBackend::Stream(const AudioClip& clip, float volume, bool loop) {
    std::error_code ec;
    const std::uintmax_t bytes = clip.file.empty() ? 0 : std::filesystem::file_size(clip.file, ec);
    if (ec || bytes < kStreamBytes) return 0;
    if (streamVoice_ != 0 && Mix_PlayingMusic()) return 0;  // busy: this one plays as a chunk
    const std::string file = clip.file.string();
    auto [it, fresh] = streams_.try_emplace(file);
    if (fresh) it->second.reset(Mix_LoadMUS(file.c_str()));
    if (!it->second) return 0;  // a chunk may still decode it, and says why if it cannot
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayMusic(it->second.get(), loop ? -1 : 1) != 0) return 0;
    streamVoice_ = next_++;
    streamPaused_ = false;
    if (allPaused_) Mix_PauseMusic();
    return streamVoice_;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
    Mix_Chunk* chunk = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
    if (!chunk)
        Log::Warn("audio: clip \"" + clip.path + "\" cannot be played (" +
                  (file.empty() ? std::string("no file") : std::string(Mix_GetError())) + ")");
    return chunks_.emplace(file, chunk).first->second.get();
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
    if (voice == 0) return -1;
    const auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

AudioBackend::Voice SdlAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (const Voice streamed = Stream(clip, volume, loop)) return streamed;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        // Every channel is busy: the cue is dropped, which a player barely notices; say so once.
        if (reportedFull_.insert(clip.path).second)
            Log::Warn("audio: all " + std::to_string(kChannels) + " channels busy, \"" + clip.path +
                      "\" dropped");
        return 0;
    }
    const Voice voice = next_++;
    channelVoice_[channel] = voice;
    channelPaused_[channel] = false;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (allPaused_) Mix_Pause(channel);
    return voice;
}

void SdlAudioBackend::Stop(Voice voice) {
    if (IsStream(voice)) {
        Mix_HaltMusic();
        streamVoice_ = 0;
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[channel] = 0;
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    if (IsStream(voice)) {
        Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::SetPaused(Voice voice, bool paused) {
    if (IsStream(voice)) {
        streamPaused_ = paused;
        if (paused)
            Mix_PauseMusic();
        else if (!allPaused_)
            Mix_ResumeMusic();
        return;
    }
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channelPaused_[channel] = paused;
    if (paused)
        Mix_Pause(channel);
    else if (!allPaused_)
        Mix_Resume(channel);
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
    if (IsStream(voice)) return !allPaused_ && !streamPaused_ && Mix_PlayingMusic() != 0;
    const int channel = ChannelOf(voice);
    return channel >= 0 && !allPaused_ && !channelPaused_[channel] && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::PauseAll(bool paused) {
    allPaused_ = paused;
    if (paused)
        Mix_PauseMusic();
    else if (!streamPaused_)
        Mix_ResumeMusic();
    for (int channel = 0; channel < kChannels; ++channel) {
        if (paused)
            Mix_Pause(channel);
        else if (!channelPaused_[channel])
            Mix_Resume(channel);
    }
}

}  // namespace engine::sdl
