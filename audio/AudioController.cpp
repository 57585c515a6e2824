/*
 * Plays one-shot sounds on two channels and hands the music to an AudioFade. The overloads that
 * take a path load the clip and pass it to the overloads that take a clip, and both one-shot
 * channels end in PlayOn. Music calls set the AudioFade's soundVolume first, because its fades and
 * plays read their target from there.
 */
#include "audio/AudioController.h"

#include <string>

#include "audio/AudioFade.h"
#include "audio/SoundManager.h"
#include "core/GameOptions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

void AudioController::Awake() {
    if (!backgroundMusic)
        backgroundMusic = engine::Ref<AudioFade>(gameObject()->GetComponentInChildren<AudioFade>());
    // Channels the layout left out are made here: two more sources on the controller's object.
    if (!soundEffect)
        soundEffect = engine::Ref<engine::AudioSource>(gameObject()->AddComponent<engine::AudioSource>());
    // A source apart from the effect channel, so that stopping or pausing effects does not touch
    // interface sounds.
    if (!uiSound)
        uiSound = engine::Ref<engine::AudioSource>(gameObject()->AddComponent<engine::AudioSource>());
}

// Takes the bare name under Sounds/Music/, whereas PlayBackgroundMusic passes its path on
// unchanged and needs the folder in it.
bool AudioController::CheckBackgroundMusicIsExist(std::string_view name) const {
    return engine::Resources::LoadAudioClip("Sounds/Music/" + std::string(name)) != nullptr;
}

// On a miss clip keeps its old value, so callers must go by the result. Empty cache entries are
// skipped.
bool AudioController::TryGetCacheAudioClip(std::string_view name, const engine::AudioClip*& clip) const {
    for (const engine::AudioClip* cached : cacheAudioClips)
        if (cached && cached->name == name) {
            clip = cached;
            return true;
        }
    return false;
}

void AudioController::PlayOn(engine::AudioSource* channel, const engine::AudioClip* clip,
                             const char* channelName) {
    // When both are missing, the warning names the source. Nothing is noted as played on this way
    // out.
    if (!channel || !clip) {
        engine::Log::Warn(std::string("AudioController: no ") + (channel ? "clip" : "source") + " for the " +
                          channelName + " channel");
        return;
    }
    channel->PlayOneShot(clip);
    SoundManager::NotePlayed(*clip);
}

void AudioController::PlaySound(std::string_view path) {
    PlaySound(engine::Resources::LoadAudioClip(path));
}

void AudioController::PlaySound(const engine::AudioClip* clip) {
    // The switch is read as each sound starts: turning it off does not cut one already playing.
    if (GameOptions::Instance().IsBtnSoundOn()) PlayOn(uiSound.Get(), clip, "interface");
}

void AudioController::PlaySoundEffect(std::string_view path) {
    PlaySoundEffect(engine::Resources::LoadAudioClip(path));
}

void AudioController::PlaySoundEffect(const engine::AudioClip* clip) {
    PlayOn(soundEffect.Get(), clip, "effect");
}

void AudioController::StopSoundEffect() {
    if (soundEffect) soundEffect->Stop();
}

void AudioController::PauseSoundEffect() {
    if (soundEffect) soundEffect->Pause();
}

void AudioController::ResumeSoundEffect() {
    if (soundEffect) soundEffect->UnPause();
}

void AudioController::MuteSound(bool muted) {
    // The listener is shared, so this also reaches sources outside this controller, unless they
    // ignore its volume.
    engine::AudioListener::volume(muted ? 0.0f : 1.0f);
}

void AudioController::PlayBackgroundMusic(std::string_view path, float soundValue, bool isFadeIn) {
    MuteBackgroundMusic(!GameOptions::Instance().IsBgMusicOn());
    PlayBackgroundMusic(engine::Resources::LoadAudioClip(path), soundValue, isFadeIn);
}

void AudioController::PlayBackgroundMusic(const engine::AudioClip* clip, float soundValue, bool isFadeIn) {
    // With the music switched off the track still starts, but muted, so unmuting later lets it be
    // heard from wherever it has got to.
    MuteBackgroundMusic(!GameOptions::Instance().IsBgMusicOn());
    AudioFade* music = backgroundMusic.Get();
    if (!music) {
        engine::Log::Warn("AudioController: no music channel");
        return;
    }
    music->soundVolume = soundValue;
    if (isFadeIn)
        music->FadeByClip(clip, AudioFade::defaultFadeTime, engine::Ease::Linear);
    else
        music->PlayWithoutFade(clip);
}

void AudioController::MuteBackgroundMusic(bool muted) {
    if (AudioFade* music = backgroundMusic.Get(); music && music->IsMute() != muted) music->IsMute(muted);
}

void AudioController::FadeMusicTo(float volume) {
    if (AudioFade* music = backgroundMusic.Get()) {
        // Set even when FadeOnly finds no clip to fade; a later Stop still puts the source at this
        // volume.
        music->soundVolume = volume;
        music->FadeOnly(AudioFade::defaultFadeTime, engine::Ease::Linear);
    }
}

// The direction comes from the number, not the name: with the music at 0.5, a volume of 0.2 fades
// down and 0.9 fades up, here and in BackgroundMusicFadeUp alike.
void AudioController::BackgroundMusicFadeDown(float volume) {
    FadeMusicTo(volume);
}

void AudioController::BackgroundMusicFadeUp(float volume) {
    FadeMusicTo(volume);
}

void AudioController::StopBackgroundMusic() {
    if (AudioFade* music = backgroundMusic.Get()) music->Stop();
}

void AudioController::PauseBackgroundMusic() {
    if (AudioFade* music = backgroundMusic.Get()) music->Pause();
}

void AudioController::ResumeBackgroundMusic() {
    // With the music switched off the request is dropped, not remembered: turning the switch on
    // later needs another call to resume.
    if (AudioFade* music = backgroundMusic.Get(); music && GameOptions::Instance().IsBgMusicOn())
        music->Resume();
}
