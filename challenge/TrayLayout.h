#pragma once
// Where `WidgetArrange` puts the challenge pieces in the tray: four columns at -3/8, -1/8, 1/8 and
// 3/8 of the tray width; the first four pieces form the lower row, pieces five to eight the row
// above in the same columns. Each piece stands higher by 30 units per cell of its height, so tall
// pieces rise above short ones instead of sinking below the tray.
//
// In the tray a piece is drawn small, one tray cell (the piece builder's start width) a block,
// centred on its home position. Pieces that come too close read as one piece (a 1x5 beside a 1x4
// looks like a bar of nine), so the level generator keeps the blocks of different pieces at least
// half a tray cell apart, and a test holds every committed level to it.
#include <cstdint>
#include <span>
#include <vector>

#include "challenge/PlayColumn.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"

namespace Level {

// One home position per piece, for pieces of the given heights (`boxHighCount`, in cells). Only the
// pieces given are laid out: a short list leaves the other places empty.
std::vector<engine::Vec2> TrayPositions(float trayWidth, std::span<const int32_t> heights);

// The same for catalogue pieces by id.
std::vector<engine::Vec2> TrayPositionsOf(float trayWidth, std::span<const int32_t> ids);

// The box a piece of this id fills in the tray when its home position is `home`.
engine::Rect TrayPieceRect(int32_t id, engine::Vec2 home, float trayCell);

// How far the pieces reach below and above the tray's origin as drawn there; {0, 0} for none.
TraySpan TrayVerticalSpan(float trayWidth, float trayCell, std::span<const int32_t> ids);

// The least distance between a block of one piece and a block of another, each piece at its home
// position in the tray; a large number for fewer than two pieces.
float SmallestTrayGap(float trayWidth, float trayCell, std::span<const int32_t> ids);

// Pieces closer than this read as one.
inline float LeastTrayGap(float trayCell) {
    return trayCell / 2;
}

}  // namespace Level
