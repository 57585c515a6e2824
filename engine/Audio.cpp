/*
 * Carries sound from sources to one exchangeable backend. A source registers with the current
 * world's AudioSystem on Awake or at its first play, starts voices through it and keeps their ids;
 * the system's Update pushes the volumes and drops one-shots that the backend no longer reports as
 * playing. Source and system hold plain pointers to each other, so each one's destructor clears
 * what the other holds. The null backend judges by unscaled time whether a voice would still be
 * sounding.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

// ---- NullAudioBackend --------------------------------------------------------------------------

AudioBackend::Voice NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (started_.size() == kRecordLimit) started_.pop_front();
    started_.push_back({clip.name, clip.path, volume, loop});
    ++startedCount_;
    const double now = World::Exists() ? Time::unscaledTime() : 0;
    ForgetEndedVoices(now);
    const Voice voice = next_++;
    // A clip of 2 seconds started at 10 ends at 12; -1 marks a voice with no end time.
    voices_[voice] = {volume, loop, false, (loop || clip.length <= 0) ? -1.0 : now + clip.length};
    return voice;
}

// A one-shot that has run out is never stopped by its source; without this the table of voices
// would grow by one entry for every sound of the run.
void NullAudioBackend::ForgetEndedVoices(double now) {
    std::erase_if(voices_, [now](const auto& entry) {
        const Playing& voice = entry.second;
        return voice.endsAt >= 0 && !voice.paused && now >= voice.endsAt;
    });
}

void NullAudioBackend::Stop(Voice voice) {
    voices_.erase(voice);
}

void NullAudioBackend::SetVolume(Voice voice, float volume) {
    // The id may belong to a voice already forgotten, so an unknown one is ignored; indexing the
    // map instead would add an entry for it.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::SetPaused(Voice voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

bool NullAudioBackend::IsPlaying(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.paused || allPaused_) return false;
    // Without a world there is no clock to compare with, so a voice still in the table counts as
    // playing.
    return it->second.endsAt < 0 || !World::Exists() || Time::unscaledTime() < it->second.endsAt;
}

float NullAudioBackend::VolumeOf(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.volume;
}

// ---- AudioSystem -------------------------------------------------------------------------------

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    // A source that outlives the system must not reach back into it: with a null system_, its Stop
    // and destructor return at once.
    for (AudioSource* s : sources_)
        s->system_ = nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Voice ids mean something only to the backend that gave them out, so they are stopped and
    // cleared while that backend still exists.
    for (AudioSource* s : sources_)
        s->Stop();
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

NullAudioBackend* AudioSystem::recorder() {
    return dynamic_cast<NullAudioBackend*>(backend_.get());
}

void AudioSystem::listenerVolume(float v) {
    listenerVolume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSystem::listenerPaused(bool paused) {
    listenerPaused_ = paused;
    backend_->PauseAll(paused);
}

void AudioSystem::Update() {
    for (AudioSource* s : sources_) {
        if (s->voice_) backend_->SetVolume(s->voice_, s->EffectiveVolume());
        std::erase_if(s->oneShots_,
                      [&](const AudioSource::OneShot& o) { return !backend_->IsPlaying(o.voice); });
        for (const auto& o : s->oneShots_)
            backend_->SetVolume(o.voice, s->EffectiveVolume(o.scale));
    }
}

float AudioListener::volume() {
    return World::Current().audio().listenerVolume();
}
void AudioListener::volume(float v) {
    World::Current().audio().listenerVolume(v);
}
bool AudioListener::pause() {
    return World::Current().audio().listenerPaused();
}
void AudioListener::pause(bool paused) {
    World::Current().audio().listenerPaused(paused);
}

// ---- AudioSource -------------------------------------------------------------------------------

void AudioSource::Register() {
    // Play and PlayOneShot call this too, for a source used before its Awake; the check keeps each
    // source in the list once and tied to its first system.
    if (system_) return;
    system_ = &World::Current().audio();
    system_->sources_.push_back(this);
}

AudioSource::~AudioSource() {
    if (!system_) return;
    Stop();
    std::erase(system_->sources_, this);
}

void AudioSource::Awake() {
    Register();
}

void AudioSource::OnEnable() {
    // Runs at each enabling, not just the first, so a source switched off and on again starts its
    // clip anew.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

float AudioSource::EffectiveVolume(float scale) const {
    if (mute_) return 0;
    const float listener = ignoreListenerVolume_ || !system_ ? 1.0f : system_->listenerVolume();
    // Volume 0.5 with a one-shot scale of 0.5 and a listener at 0.8 gives 0.2; a scale above 1 can
    // make up for a low volume, but the result stops at 1.
    return std::clamp(volume_ * scale * listener, 0.0f, 1.0f);
}

void AudioSource::Play() {
    Register();
    if (!clip_) {
        Log::Warn("AudioSource on \"" + name() + "\" has no clip to play");
        return;
    }
    // The old voice has to go before its id is overwritten, or nothing could stop it any more.
    // One-shots play on.
    if (voice_) system_->backend().Stop(voice_);
    paused_ = false;
    voice_ = system_->backend().Play(*clip_, EffectiveVolume(), loop_);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    Register();
    if (!clip) {
        Log::Warn("AudioSource on \"" + name() + "\" was asked to play no clip");
        return;
    }
    const auto voice = system_->backend().Play(*clip, EffectiveVolume(volumeScale), false);
    // The scale is kept beside the voice because Update works the volume out again from it. A
    // voice of 0 means nothing started, so there is nothing to track.
    if (voice) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    if (!system_) return;
    if (voice_) system_->backend().Stop(voice_);
    voice_ = 0;
    for (const auto& o : oneShots_)
        system_->backend().Stop(o.voice);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (!system_ || !voice_) return;
    paused_ = true;
    system_->backend().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (!system_ || !voice_) return;
    paused_ = false;
    system_->backend().SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
    return system_ && voice_ && !paused_ && system_->backend().IsPlaying(voice_);
}

}  // namespace engine
