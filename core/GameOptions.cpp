#include "core/GameOptions.h"

GameOptions& GameOptions::Instance() {
    static GameOptions instance;
    return instance;
}

void GameOptions::ToggleSound() {
    _isBgMusicOn = !_isBgMusicOn;
    _isBtnSoundOn = !_isBtnSoundOn;
}
