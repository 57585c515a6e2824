#pragma once
// The end of an arcade game: no waiting piece fits on any cell (`CheckGameEnd`). An empty tray never
// ends the game (it is about to be refilled), and neither does anything while the turn power-up is
// active, because the player can still turn a piece into one that fits.
#include <cstdint>
#include <span>

#include "board/BoardGrid.h"
#include "board/PlacementRules.h"

// waitingWidgetIds: the ids of the pieces in the tray. An id outside the catalogue is logged and
// treated as a piece that fits nowhere.
bool CheckGameEnd(const BoardGrid& grid, ReservedCells reserved, std::span<const int32_t> waitingWidgetIds,
                  bool turnPowerUpActive);
