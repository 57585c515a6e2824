#pragma once
#include "core/Singleton.h"
// Sound switches held in memory for the audio playback, all off at creation and never stored.
// The player's own choices live in the stored settings ("Sound", "Music"); the sound manager copies
// them in when a run starts and keeps them in step, so the playback module's gates agree with them.
class GameOptions : public Singleton<GameOptions> {
  public:
    bool IsBgMusicOn() const { return _isBgMusicOn; }
    void IsBgMusicOn(bool on) { _isBgMusicOn = on; }
    bool IsBtnSoundOn() const { return _isBtnSoundOn; }
    void IsBtnSoundOn(bool on) { _isBtnSoundOn = on; }
    bool IsHapticOn() const { return _isHapticOn; }
    void IsHapticOn(bool on) { _isHapticOn = on; }
    void ToggleSound();  // flips music and sound effects together

    bool isNotificationOn = false;

  private:
    friend Singleton<GameOptions>;
    GameOptions() = default;

    bool _isBgMusicOn = false;
    bool _isBtnSoundOn = false;
    bool _isHapticOn = false;
};
