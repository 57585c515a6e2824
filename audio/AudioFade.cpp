/*
 * Plays the music through two sources and moves their volumes with tween sequences; mainAudio is
 * the one that carries the current track. FadeByClip and FadeOnly end in DoFade, which runs
 * fadeSeq, while CrossFade swaps the sources and runs crossFadeSeq. The fades aim at soundVolume
 * as it is when they start, so callers set it beforehand. isFading goes up with a sequence and
 * comes down when it completes or is cut short by Stop.
 */
#include "audio/AudioFade.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"

void AudioFade::Awake() {
    for (engine::AudioSource* source : {mainAudio.Get(), auxiliaryAudio.Get()})
        if (source) SetUpSource(*source);
    // Called only for its warning when the main source is missing.
    Main("created");
}

void AudioFade::SetUpSource(engine::AudioSource& source) const {
    // Keeps the music audible when AudioController::MuteSound sets the listener volume to 0.
    source.ignoreListenerVolume(true);
    source.loop(loop);
}

engine::AudioSource* AudioFade::Main(const char* operation) const {
    engine::AudioSource* main = mainAudio.Get();
    if (!main)
        engine::Log::Warn(std::string("AudioFade on \"") + name() + "\": no main source (" + operation + ")");
    return main;
}

// Kills both kinds, whichever ran last: each drives the main source's volume, and two tweens at
// once would fight over it.
void AudioFade::ResetFadeSequence() {
    fadeSeq.Kill();
    crossFadeSeq.Kill();
    fadeSeq = engine::Sequence();
    crossFadeSeq = engine::Sequence();
}

void AudioFade::DoFade(float time, engine::Ease ease) {
    engine::AudioSource* main = Main("fade");
    if (!main) return;
    ResetFadeSequence();
    isFading = true;
    fadeSeq = engine::Sequence::Create();
    fadeSeq.Append(engine::Tweens::Fade(*main, soundVolume, time).SetEase(ease));
    // The component may be gone by the time the fade completes, so the callback holds a Ref and
    // tests it rather than using this.
    fadeSeq.SetTarget(*gameObject()).OnComplete([self = engine::Ref<AudioFade>(this)] {
        if (self) self->isFading = false;
    });
}

void AudioFade::FadeByClip(const engine::AudioClip* clip, float time, engine::Ease ease) {
    ResetFadeSequence();
    // The early returns below leave no sequence running, so the flag must be down before them;
    // DoFade raises it again.
    isFading = false;
    engine::AudioSource* main = Main("fade to a clip");
    // Replaces a track but does not start a first one: with no clip on the main source, this only
    // ends a running fade.
    if (!main || !main->clip()) return;
    if (!clip) {
        engine::Log::Warn("AudioFade: no clip to fade to; the music stays as it is");
        return;
    }
    main->clip(clip);
    // Silent before Play, so the new track rises from 0 and does not start at the old one's
    // volume.
    main->volume(0);
    main->Play();
    DoFade(time, ease);
}

void AudioFade::PlayWithoutFade(const engine::AudioClip* clip) {
    engine::AudioSource* main = Main("play");
    if (!main) return;
    if (!clip) {
        engine::Log::Warn("AudioFade: no clip to play; the music stays as it is");
        return;
    }
    main->clip(clip);
    main->volume(soundVolume);
    main->Play();
}

void AudioFade::FadeOnly(float time, engine::Ease ease) {
    engine::AudioSource* main = Main("fade");
    if (main && main->clip()) DoFade(time, ease);
}

void AudioFade::Stop() {
    ResetFadeSequence();
    isFading = false;
    if (engine::AudioSource* main = Main("stop")) {
        main->Stop();
        // A fade cut short leaves the volume midway: stopped at 0.3 on its way to 0.8, the source
        // is put at 0.8 for its next play.
        main->volume(soundVolume);
    }
}

void AudioFade::Pause() {
    if (engine::AudioSource* main = Main("pause")) main->Pause();
}

void AudioFade::Resume() {
    if (engine::AudioSource* main = Main("resume")) main->UnPause();
}

bool AudioFade::IsMute() const {
    const engine::AudioSource* main = mainAudio.Get();
    return main && main->mute();
}

void AudioFade::IsMute(bool muted) {
    // Both sources, so the muted state survives the swap in CrossFade.
    for (engine::AudioSource* source : {mainAudio.Get(), auxiliaryAudio.Get()})
        if (source) source->mute(muted);
}

void AudioFade::CrossFade(const engine::AudioClip* clip, float mainFadeTime, float auxiliaryFadeTime,
                          engine::Ease mainFadeEase, engine::Ease auxiliaryFadeEase) {
    if (!mainAudio || !auxiliaryAudio) {
        engine::Log::Warn("AudioFade: a cross-fade needs both sources; the music stays as it is");
        return;
    }
    if (!clip) {
        engine::Log::Warn("AudioFade: no clip to cross-fade to; the music stays as it is");
        return;
    }
    isFading = true;
    ResetFadeSequence();
    auxiliaryAudio->volume(mainAudio->volume());
    // The playing source becomes the auxiliary one and the other becomes main, so later calls act
    // on the new track. With the old track at 0.8, soundVolume 0.6 and auxiliaryAudioVolume 0, the
    // old one goes from 0.8 to 0 while the new one goes from 0 to 0.6.
    std::swap(mainAudio, auxiliaryAudio);
    engine::AudioSource& main = *mainAudio;
    SetUpSource(main);
    main.volume(0);
    main.clip(clip);
    main.Play();
    crossFadeSeq = engine::Sequence::Create();
    crossFadeSeq.Append(engine::Tweens::Fade(main, soundVolume, mainFadeTime).SetEase(mainFadeEase));
    crossFadeSeq.Join(engine::Tweens::Fade(*auxiliaryAudio, auxiliaryAudioVolume, auxiliaryFadeTime)
                          .SetEase(auxiliaryFadeEase));
    crossFadeSeq.SetTarget(*gameObject()).OnComplete([self = engine::Ref<AudioFade>(this)] {
        if (self) self->isFading = false;
    });
}

// CrossFade only moves the old track to auxiliaryAudioVolume and leaves it playing, and Stop acts
// on the main source alone; this is what ends it.
void AudioFade::StopAuxiliaryAudio() {
    if (engine::AudioSource* auxiliary = auxiliaryAudio.Get()) {
        auxiliary->Stop();
        auxiliary->volume(0);
    }
}
