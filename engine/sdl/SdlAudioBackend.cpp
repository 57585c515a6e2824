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

namespace {

// Frames of the silent chunk a streaming channel loops: about 93 ms at 44.1 kHz.
constexpr int kCarrierFrames = 4096;

void SDLCALL FillFromStream(int, void* samples, int bytes, void* stream) {
    static_cast<WavStream*>(stream)->Fill(static_cast<Uint8*>(samples), bytes);
}

int Level(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warn(std::string("audio: no sound device (") + Mix_GetError() + "); the game plays silently");
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0) {
        const int frameBytes = channels * SDL_AUDIO_BITSIZE(format) / 8;
        backend->silence_.assign(static_cast<std::size_t>(kCarrierFrames * frameBytes),
                                 format == AUDIO_U8 ? 0x80 : 0);
        backend->carrier_.reset(
            Mix_QuickLoad_RAW(backend->silence_.data(), static_cast<Uint32>(backend->silence_.size())));
    }
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Halting takes the mixer's lock, so once it returns no channel reads a chunk and they can go.
    // The device itself stays open: SDL's close lets two buffers drain (46 ms of silence here) and
    // would hold the game's exit; the run's end closes it with the process (see SdlLoop).
    Mix_HaltChannel(-1);
    chunks_.clear();
    channelStream_.clear();
    carrier_.reset();
}

AudioBackend::Voice SdlAudioBackend::Stream(const AudioClip& clip, float volume, bool loop) {
    std::error_code ec;
    const std::uintmax_t bytes = clip.file.empty() ? 0 : std::filesystem::file_size(clip.file, ec);
    if (ec || bytes < kStreamBytes || !carrier_) return 0;
    int channel = 0;
    while (channel < kChannels && Mix_Playing(channel))
        ++channel;
    if (channel == kChannels) return 0;  // the cue's path reports the busy channels
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    auto stream = WavStream::Open(clip.file, rate, format, channels, loop);
    if (!stream) return 0;  // decoded whole instead, which says why should that fail too
    // The effect is on the channel before the chunk starts, so no silent buffer plays first.
    if (Mix_RegisterEffect(channel, FillFromStream, nullptr, stream.get()) == 0) return 0;
    if (Mix_PlayChannel(channel, carrier_.get(), -1) != channel) {
        Mix_UnregisterAllEffects(channel);
        return 0;
    }
    channelStream_[channel] = std::move(stream);
    return Started(channel, volume);
}

AudioBackend::Voice SdlAudioBackend::Started(int channel, float volume) {
    const Voice voice = next_++;
    channelVoice_[channel] = voice;
    channelPaused_[channel] = false;
    Mix_Volume(channel, Level(volume));
    if (allPaused_) Mix_Pause(channel);
    return voice;
}

void SdlAudioBackend::Halt(int channel) {
    // Halting takes the mixer's lock and removes the channel's effect, so the stream is free after.
    Mix_HaltChannel(channel);
    channelStream_[channel].reset();
    channelVoice_[channel] = 0;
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
    for (int channel = 0; channel < kChannels; ++channel)  // streams that ran out free their channel
        if (channelStream_[channel] && channelStream_[channel]->finished()) Halt(channel);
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
    return Started(channel, volume);
}

void SdlAudioBackend::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Halt(channel);
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, Level(volume));
}

void SdlAudioBackend::SetPaused(Voice voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channelPaused_[channel] = paused;
    if (paused)
        Mix_Pause(channel);
    else if (!allPaused_)
        Mix_Resume(channel);
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    if (channel < 0 || allPaused_ || channelPaused_[channel] || Mix_Playing(channel) == 0) return false;
    return !channelStream_[channel] || !channelStream_[channel]->finished();
}

void SdlAudioBackend::PauseAll(bool paused) {
    allPaused_ = paused;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (paused)
            Mix_Pause(channel);
        else if (!channelPaused_[channel])
            Mix_Resume(channel);
    }
}

}  // namespace engine::sdl
