#pragma once
// The weighted draw of the arcade tray: which piece ids a board proposes and how likely each is.
//
// A draw proposes a number from 1 to `widgetCount` (19 on 10 x 10, 23 on 8 x 8); 20-23 stand for the
// four T-shapes of `otherWidgetIds`. The proposal is kept when its appearance rate is at least a second
// draw from [0, 100), otherwise a fresh draw starts. The rate grows with the score below 3000 and then
// thins out the small pieces. Draws come from the engine's shared random source, two per proposal and
// in that order, so a seeded game deals the same pieces.
#include <array>
#include <cstdint>
#include <vector>

#include "board/GameModel.h"

inline constexpr std::array<int32_t, 4> otherWidgetIds = {21, 24, 27, 28};

// The appearance rate (percent) of id at score: shift a = 0, 5, ..., 30, -5, ..., -20 for
// k = score / 500 = 0..10, -25 beyond; below 3000 clamp(start rate + a, 0, 100), from 3000 on
// clamp(100 + a, end rate, 100).
int32_t GetWidgetAppearRate(int32_t score, int32_t id);

// One tray piece id for the board size at score (`GetWidgetId`).
int32_t GetWidgetId(int32_t score, GameModel model);

// The ids a board can propose, in draw-number order.
std::vector<int32_t> DrawableWidgetIds(GameModel model);
