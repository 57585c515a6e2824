#pragma once
// Whether an arcade game is being played or has ended (its end sequence running or its dialog shown).
#include <cstdint>

enum class GameState : int32_t { None = 0, Fail = 1 };
