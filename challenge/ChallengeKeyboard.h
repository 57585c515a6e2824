#pragma once
// What the challenge offers keyboard play (board/PieceKeyboard): its waiting pieces in tray order
// (1, 2, 3 pick the first three, Tab goes through them all), the cells of its figure, and the same
// fit test a dropped piece meets.
#include "board/PieceKeyboard.h"

namespace Level {

KeyboardBoard ChallengeKeyboardBoard();

}  // namespace Level
