#pragma once
// The end of an arcade game: no waiting piece fits on any cell (`CheckGameEnd`). An empty tray never
// ends the game (it is about to be refilled). While the turn power-up is active the player can still
// turn a piece, so every turn of every waiting piece is tried too; only when none of them fits is the
// game over (holding the end off for good would leave a player with a turn and no move stuck).
#include <cstdint>
#include <span>

#include "board/BoardGrid.h"
#include "board/PlacementRules.h"

// waitingWidgetIds: the ids of the pieces in the tray. An id outside the catalogue is logged and
// treated as a piece that fits nowhere.
bool CheckGameEnd(const BoardGrid& grid, ReservedCells reserved, std::span<const int32_t> waitingWidgetIds,
                  bool turnPowerUpActive);
