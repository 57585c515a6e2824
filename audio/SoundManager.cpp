/*
 * Plays cues through the manager's sources and keeps the music in line with the stored switches
 * and the active scene. Cues go from the static methods through Play, which checks the sound
 * switch, to NotePlayed's list. The music is polled instead: Update compares the wanted track and
 * mute state with the sources each frame and acts on a difference.
 */
#include "audio/SoundManager.h"

#include <string>
#include <utility>

#include "audio/AudioController.h"
#include "audio/AudioFade.h"
#include "core/GameOptions.h"
#include "core/Keys.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

SoundManager::PlayedCues& Played() {
    static SoundManager::PlayedCues played;  // emptied when a run's manager takes over
    return played;
}

// GameOptions mirrors the stored switches, so the playback module's gates agree with the player's.
void MirrorSwitchesIntoGameOptions(bool soundOn, bool musicOn) {
    GameOptions::Instance().IsBtnSoundOn(soundOn);
    GameOptions::Instance().IsBgMusicOn(musicOn);
}

}  // namespace

void SoundManager::Awake() {
    if (!ClaimInstance()) return;  // a copy met in a later scene never plays
    gameObject()->name(std::string(kPersistentName));
    gameObject()->AddComponent<AudioController>();
    Played() = {};
    MirrorSwitchesIntoGameOptions(IsSoundOn(), IsMusicOn());
}

void SoundManager::Update() {
    if (Instance() != this) return;
    // Read once a frame: a switch flipped in any dialog applies from the next frame.
    const bool musicOn = IsMusicOn();
    MirrorSwitchesIntoGameOptions(IsSoundOn(), musicOn);
    if (AudioFade* music = Music()) KeepMusicOnTrack(*music, musicOn);
}

// Only the first child is looked at, so child order matters: with a cue's child in front, Update
// finds no AudioFade and neither mutes nor changes the music.
AudioFade* SoundManager::Music() const {
    if (gameObject()->childCount() == 0) return nullptr;
    return gameObject()->GetChild(0)->GetComponent<AudioFade>();
}

void SoundManager::KeepMusicOnTrack(AudioFade& music, bool musicOn) {
    // Muted rather than stopped: switched back on, the track is heard from where it has run to.
    const bool muted = !musicOn;
    if (music.IsMute() != muted) music.IsMute(muted);

    // Build position 3 gives index 1; with just one clip in MusicClips that is out of range and
    // the track is null.
    const size_t index = engine::SceneManager::GetActiveScene().buildIndex() == 0 ? 0 : 1;
    const engine::AudioClip* track = index < MusicClips.size() ? MusicClips[index] : nullptr;
    engine::AudioSource* main = music.mainAudio.Get();
    if (!track || !main) {
        if (!warnedNoTrack_)
            engine::Log::Warn("SoundManager: no music track " + std::to_string(index) +
                              " or no music source");
        warnedNoTrack_ = true;
        return;
    }
    if (main->clip() == track) {
        // CrossFade leaves the old track running on the auxiliary source, so it is stopped here
        // once the fade is over; stopping it earlier would cut the fade-out short.
        if (!music.isFading) music.StopAuxiliaryAudio();
        return;
    }
    if (!main->clip()) {
        // The first track of the run rises from silence.
        music.PlayWithoutFade(track);
        // FadeOnly starts from the current volume, so this must come before it.
        main->volume(0);
        music.FadeOnly(kTrackFadeIn, engine::Ease::Linear);
        return;
    }
    // The track becomes the main clip, so the next frame takes the equal-clip branch above and the
    // fade is started once.
    music.CrossFade(track, kTrackFadeIn, kTrackFadeOut, engine::Ease::Linear, engine::Ease::Linear);
}

bool SoundManager::IsSoundOn() {
    return Core::Keys::Sound.Get() == 1;
}

bool SoundManager::IsMusicOn() {
    return Core::Keys::Music.Get() == 1;
}

void SoundManager::SetSoundOn(bool on) {
    Core::Keys::Sound.Set(on ? 1 : 0);
    GameOptions::Instance().IsBtnSoundOn(on);
}

void SoundManager::SetMusicOn(bool on) {
    Core::Keys::Music.Set(on ? 1 : 0);
    GameOptions::Instance().IsBgMusicOn(on);
}

// The member pointer lets the static cue methods name a source before a manager is known:
// &SoundManager::WinSound becomes that field of the current instance here. A cue is noted only
// after Play is called on its source, so switched-off or incomplete ones stay out of the list.
void SoundManager::Play(engine::Ref<engine::AudioSource> SoundManager::*source) {
    SoundManager* manager = Instance();
    if (!manager || !IsSoundOn()) return;
    engine::AudioSource* cue = (manager->*source).Get();
    if (!cue || !cue->clip()) {
        engine::Log::Warn("SoundManager: a cue has no source or no clip");
        return;
    }
    cue->Play();
    NotePlayed(*cue->clip());
}

void SoundManager::NormalButtonClick() {
    Play(&SoundManager::ButtonSound);
}
void SoundManager::PlayButtonClick() {
    Play(&SoundManager::PlayButtonSound);
}
void SoundManager::WinButtonClick() {
    Play(&SoundManager::WinSound);
}
void SoundManager::BombButtonClick() {
    Play(&SoundManager::BombSound);
}
void SoundManager::HammerButtonClick() {
    Play(&SoundManager::HammerSound);
}
void SoundManager::BlockDownButtonClick() {
    Play(&SoundManager::BlockDownSound);
}
void SoundManager::BlockPickUpButtonClick() {
    Play(&SoundManager::BlockPickUpSound);
}
void SoundManager::BlockPutButtonClick() {
    Play(&SoundManager::BlockPutSound);
}
void SoundManager::LoseButtonClick() {
    Play(&SoundManager::LoseSound);
}
void SoundManager::ScorePopUp() {
    Play(&SoundManager::ScorePopSound);
}
void SoundManager::Praise() {
    Play(&SoundManager::PraiseSound);
}
void SoundManager::NewBestScore() {
    Play(&SoundManager::NewBestSound);
}

void SoundManager::NotePlayed(const engine::AudioClip& clip) {
    PlayedCues& played = Played();
    // With 64 names held, the next cue pushes out the oldest and adds 1 to dropped, so the size
    // stays at 64.
    if (played.names.size() == kPlayedCuesKept) {
        played.names.erase(played.names.begin());
        ++played.dropped;
    }
    played.names.push_back(clip.name);
}

SoundManager::PlayedCues SoundManager::TakePlayedCues() {
    return std::exchange(Played(), {});
}
