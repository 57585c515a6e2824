#pragma once
// AudioController: the general playback module, one global component with three channels — the
// music (an AudioFade), sound effects and interface sounds — and a cache of preloaded clips looked up
// by name. It lives on the persistent sound manager object, so every scene has it. Interface sounds
// follow GameOptions.IsBtnSoundOn and the music GameOptions.IsBgMusicOn; effects consult no switch
// here (SoundHelper does). Everything it plays is noted for the dump. A missing channel or clip is
// logged and skipped.
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/Audio.h"
#include "engine/Ref.h"

class AudioFade;

class AudioController : public MonoSingleton<AudioController> {
  public:
    engine::Ref<AudioFade> backgroundMusic;  // when left empty, the AudioFade on the same object
    engine::Ref<engine::AudioSource> soundEffect;
    engine::Ref<engine::AudioSource> uiSound;
    std::vector<const engine::AudioClip*> cacheAudioClips;

    void InitBGM() {}
    bool CheckBackgroundMusicIsExist(std::string_view name) const;
    // The first cached clip with exactly this name.
    bool TryGetCacheAudioClip(std::string_view name, const engine::AudioClip*& clip) const;

    void PlaySound(std::string_view path);
    void PlaySound(const engine::AudioClip* clip);  // overlapping, on the interface channel
    void PlaySoundEffect(std::string_view path);
    void PlaySoundEffect(const engine::AudioClip* clip);  // overlapping, on the effect channel
    void StopSoundEffect();
    void PauseSoundEffect();
    void ResumeSoundEffect();
    void MuteSound(bool muted);  // the listener volume: effects and interface sounds, never the music

    void PlayBackgroundMusic(std::string_view path, float soundValue, bool isFadeIn);
    void PlayBackgroundMusic(const engine::AudioClip* clip, float soundValue, bool isFadeIn);
    void MuteBackgroundMusic(bool muted);
    void BackgroundMusicFadeDown(float volume);
    void BackgroundMusicFadeUp(float volume);
    void StopBackgroundMusic();
    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();

  protected:
    void Awake() override;

  private:
    static void PlayOn(engine::AudioSource* channel, const engine::AudioClip* clip, const char* channelName);
    void FadeMusicTo(float volume);
};
