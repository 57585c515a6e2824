#pragma once
// The theme of the board scene being played: its position 1-4 in the scene list (Grass, Sand, Ice,
// Space). Theme-indexed lists are read at entry theme - 1; positions 1 and 3 play on the 8 x 8 board.
#include <cstdint>

#include "board/GameModel.h"

// The active scene's position, or 1 when the active scene is not a theme scene (tests, tools).
int32_t ThemeNumber();
GameModel ModelOfTheme(int32_t theme);
