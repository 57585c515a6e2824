#pragma once
// AudioController: the general playback module, one global component with three channels — the
// music (an AudioFade), sound effects and interface sounds — and a cache of preloaded clips looked up
// by name. The persistent sound manager adds it to its own object once, when it takes over, so every
// scene has exactly one (a controller in a scene's copy of the manager would take the instance and
// then vanish with the copy). Channels left empty are filled as it wakes: the AudioFade on its
// object or below, and two sources of its own. Interface sounds
// follow GameOptions.IsBtnSoundOn and the music GameOptions.IsBgMusicOn; effects consult no switch
// here (SoundHelper does). Everything it plays is noted for the dump. A missing channel or clip is
// logged and skipped. The music channel is the sound manager's, whose track follows the scene: a
// track started here gives way to the scene's own at the manager's next frame, while fades, mute,
// pause and stop act on whatever plays.
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/Audio.h"
#include "engine/Ref.h"

class AudioFade;

class AudioController : public MonoSingleton<AudioController> {
  public:
    engine::Ref<AudioFade> backgroundMusic;  // when left empty, the AudioFade on its object or below
    engine::Ref<engine::AudioSource> soundEffect;
    engine::Ref<engine::AudioSource> uiSound;
    std::vector<const engine::AudioClip*> cacheAudioClips;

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
