#pragma once
// SoundManager: every sound cue of the game and its background music.
//
// Usage, from any subsystem (each call is safe when no manager exists: the cue is skipped):
//     SoundManager::NormalButtonClick();       // almost every button
//     SoundManager::PlayButtonClick();         // the home screen's start and arcade buttons
//     SoundManager::WinButtonClick();          // a win (dialog opens, level targets reached)
//     SoundManager::LoseButtonClick();         // the lose dialog is created
//     SoundManager::BombButtonClick();         // a board block hit with the bomb
//     SoundManager::HammerButtonClick();       // a board block hit with the hammer or direction
//     SoundManager::BlockDownButtonClick();    // full rows or columns cleared
//     SoundManager::BlockPickUpButtonClick();  // a waiting piece pressed
//     SoundManager::BlockPutButtonClick();     // a dragged piece released
//     SoundManager::ScorePopUp();              // a landing's "+N" rises from the board
//     SoundManager::Praise();                  // the praise word of two or more lines at once
//     SoundManager::NewBestScore();            // the best score was just beaten
// The player's switches are the stored "Sound" and "Music" (1 on, 0 off, default 1). Switch them
// with SetSoundOn / SetMusicOn, which also keep GameOptions in step; a cue reads "Sound" as it
// plays, the music follows "Music" from the next frame. TakePlayedCues() hands out the cues heard
// since it was last called (the dump's "audio" section).
//
// Design: content/ puts an object "SoundManager" in every scene, as an editor would. The first one
// to wake becomes the persistent "MainSoundManager" for the whole run; a later copy removes itself
// as it wakes, before any of its sources do, so nothing is played twice (a ProcessSingleton: the
// instance is the first manager, not the newest). The persistent manager also carries the run's one
// AudioController. Each cue is a source on a child of the manager and restarts (never overlaps) when played
// again. The music is the AudioFade of the first child: each frame the manager mutes it after "Music" and,
// when the active scene wants the other track (MusicClips[0] for the scene at build position 0, MusicClips[1]
// elsewhere), cross-fades to it. Scenes that share a track leave it running, so a theme change never restarts
// it.
#include <string>
#include <string_view>
#include <vector>

#include "core/ProcessSingleton.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class AudioFade;

class SoundManager : public ProcessSingleton<SoundManager> {
  public:
    static constexpr std::string_view kSceneObjectName = "SoundManager";
    static constexpr std::string_view kPersistentName = "MainSoundManager";

    engine::Ref<engine::AudioSource> ButtonSound;
    engine::Ref<engine::AudioSource> PlayButtonSound;
    engine::Ref<engine::AudioSource> WinSound;
    engine::Ref<engine::AudioSource> BombSound;
    engine::Ref<engine::AudioSource> HammerSound;
    engine::Ref<engine::AudioSource> BlockDownSound;
    engine::Ref<engine::AudioSource> BlockPickUpSound;
    engine::Ref<engine::AudioSource> BlockPutSound;
    engine::Ref<engine::AudioSource> LoseSound;
    engine::Ref<engine::AudioSource> ScorePopSound;
    engine::Ref<engine::AudioSource> PraiseSound;
    engine::Ref<engine::AudioSource> NewBestSound;
    std::vector<const engine::AudioClip*> MusicClips;  // [0] the first scene's track, [1] the others'

    // The persistent manager; nullptr until the first scene's copy has woken.

    static void NormalButtonClick();
    static void PlayButtonClick();
    static void WinButtonClick();
    static void BombButtonClick();
    static void HammerButtonClick();
    static void BlockDownButtonClick();
    static void BlockPickUpButtonClick();
    static void BlockPutButtonClick();
    static void LoseButtonClick();
    static void ScorePopUp();
    static void Praise();
    static void NewBestScore();

    static bool IsSoundOn();
    static bool IsMusicOn();
    static void SetSoundOn(bool on);
    static void SetMusicOn(bool on);

    // The clips of the cues played since the last call, by name, oldest first. Only the latest
    // kPlayedCuesKept are kept between calls; `dropped` says how many older ones fell off.
    struct PlayedCues {
        std::vector<std::string> names;
        int dropped = 0;
    };
    static PlayedCues TakePlayedCues();
    // Every effect played, by this manager or the audio controller, is noted here.
    static void NotePlayed(const engine::AudioClip& clip);
    static constexpr size_t kPlayedCuesKept = 64;

    AudioFade* Music() const;  // the first child's AudioFade; nullptr when the layout has none

    // Fade times of a change of track, in game seconds.
    static constexpr float kTrackFadeIn = 1.0f;
    static constexpr float kTrackFadeOut = 0.8f;

  protected:
    void Awake() override;
    void Update() override;

  private:
    static void Play(engine::Ref<engine::AudioSource> SoundManager::*source);
    void KeepMusicOnTrack(AudioFade& music, bool musicOn);
    bool warnedNoTrack_ = false;
};
