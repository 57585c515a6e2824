#pragma once
// AudioFade: the music channel. Two sources take turns: mainAudio plays the current music, and a
// cross-fade moves the old music to auxiliaryAudio while the new one rises on mainAudio. Fades are
// tweens of the sources' volumes in game time, held in two sequences so that a new fade can stop
// the old one cleanly. Both sources loop and ignore the listener volume (muting the sound effects
// never silences the music), whichever of them is the main one after a swap. A missing source or
// clip is logged and changes nothing.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

class AudioFade : public engine::Behaviour {
  public:
    float soundVolume = 1;  // the volume the music fades to
    bool loop = true;
    engine::Ref<engine::AudioSource> mainAudio;
    engine::Ref<engine::AudioSource> auxiliaryAudio;
    float auxiliaryAudioVolume = 0;  // where the old music fades to during a cross-fade
    static constexpr float defaultFadeTime = 0.25f;
    bool isFading = false;
    engine::Sequence fadeSeq;
    engine::Sequence crossFadeSeq;

    // Stops a running fade; then, when mainAudio already holds a clip, starts `clip` on it from
    // silence and fades it up to soundVolume.
    void FadeByClip(const engine::AudioClip* clip, float time, engine::Ease ease);
    void PlayWithoutFade(const engine::AudioClip* clip);
    // From the current volume to soundVolume.
    void FadeOnly(float time, engine::Ease ease);
    void Stop();
    void Pause();
    void Resume();
    bool IsMute() const;
    void IsMute(bool muted);  // both sources, so an old track still fading out falls silent too
    // The old music moves to auxiliaryAudio and fades to auxiliaryAudioVolume while `clip` rises
    // from silence on mainAudio to soundVolume. The old music plays on until StopAuxiliaryAudio.
    void CrossFade(const engine::AudioClip* clip, float mainFadeTime, float auxiliaryFadeTime,
                   engine::Ease mainFadeEase, engine::Ease auxiliaryFadeEase);
    void ResetFadeSequence();
    void StopAuxiliaryAudio();

  protected:
    void Awake() override;

  private:
    void DoFade(float time, engine::Ease ease);
    void SetUpSource(engine::AudioSource& source) const;
    // The main source, or nullptr (logged) when the layout left it out.
    engine::AudioSource* Main(const char* operation) const;
};
