/*
 * Inverts each sound switch separately, so two that differ still differ afterwards.
 */
#include "core/GameOptions.h"

void GameOptions::ToggleSound() {
    _isBgMusicOn = !_isBgMusicOn;
    _isBtnSoundOn = !_isBtnSoundOn;
}
