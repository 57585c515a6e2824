#pragma once
// Where a piece stands: the arcade tray passes slot + 1, challenge trays Mid, hint pieces None. The
// tray look of a piece's cells leans according to it.
#include <cstdint>

enum class WidgetLocationType : int32_t { None = 0, Left = 1, Mid = 2, Right = 3 };
