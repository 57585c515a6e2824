#pragma once
// Where `WidgetArrange` puts the challenge pieces in the tray: four columns at -3/8, -1/8, 1/8 and
// 3/8 of the tray width; the first four pieces form the lower row, pieces five to eight the row
// above in the same columns. Each piece stands higher by 30 units per cell of its height, so tall
// pieces rise above short ones instead of sinking below the tray.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace Level {

// One home position per piece, for pieces of the given heights (`boxHighCount`, in cells). Only the
// pieces given are laid out: a short list leaves the other places empty.
std::vector<engine::Vec2> TrayPositions(float trayWidth, std::span<const int32_t> heights);

}  // namespace Level
