#pragma once
// The two arcade board sizes and the numbers that follow from the size. Everything that depends on
// the size reads it from here, so the 10 x 10 and 8 x 8 boards can never disagree on a number.
#include <cstdint>

enum class GameModel : int32_t { Ten = 1, Eight = 2 };

struct BoardDimensions {
    int32_t levelWidth = 10;   // cells per row and per column
    int32_t burloWidth = 94;   // cell pitch in layout units
    int32_t widgetCount = 19;  // size of the supply's id draw
};

// Any value other than Eight (e.g. a corrupted cast) gets the 10 x 10 board, the game's default.
constexpr BoardDimensions DimensionsOf(GameModel model) {
    if (model == GameModel::Eight) return {8, 118, 23};
    return {10, 94, 19};
}
