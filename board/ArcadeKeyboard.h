#pragma once
// What the arcade board offers keyboard play (board/PieceKeyboard): its tray by slot, its cells and
// the same fit test a dropped piece meets.
#include "board/PieceKeyboard.h"

KeyboardBoard ArcadeKeyboardBoard();
