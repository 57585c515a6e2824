#pragma once
// Board cell state and outline sides, shared by the arcade and the challenge boards.
#include <cstdint>

enum class WoodType : int32_t { Empty = 0, Full = 1, Block = 2, Out = 3 };
enum class FrameType : int32_t { left = 0, rigth = 1, top = 2, bottom = 3 };
