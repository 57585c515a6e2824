#include "board/BoardGrid.h"

#include <algorithm>

BoardGrid::BoardGrid(GameModel model) {
    const BoardDimensions dimensions = DimensionsOf(model);
    levelWidth = dimensions.levelWidth;
    burloWidth = dimensions.burloWidth;
    cells.assign(static_cast<size_t>(levelWidth * levelWidth), WoodType::Empty);
    allRowBlockCount.assign(static_cast<size_t>(levelWidth), 0);
    allColumnBlockCount.assign(static_cast<size_t>(levelWidth), 0);
}

engine::Vec2 BoardGrid::CellCentre(CellCoord cell) const {
    // In half-cell units the centre is (2c + 1 - w, w - 2r - 1); both products with the pitch are even,
    // so the division is exact and the centres are whole layout units.
    const int32_t x = (2 * cell.column + 1 - levelWidth) * burloWidth / 2;
    const int32_t y = (levelWidth - 2 * cell.row - 1) * burloWidth / 2;
    return {static_cast<float>(x), static_cast<float>(y)};
}

void BoardGrid::Reset() {
    std::fill(cells.begin(), cells.end(), WoodType::Empty);
    std::fill(allRowBlockCount.begin(), allRowBlockCount.end(), 0);
    std::fill(allColumnBlockCount.begin(), allColumnBlockCount.end(), 0);
}
