/*
 * Translates the filled cells of a catalogue shape so that its centre lands on the anchor.
 */
#include "challenge/PieceFootprint.h"

#include "board/WidgetData.h"

namespace Level {

std::vector<Cell> PieceFootprint(int32_t id, Cell anchor) {
    std::vector<Cell> cells;
    if (id < 1 || id > WidgetData::kPieceCount) return cells;
    const WidgetShape& shape = WidgetData::Instance().Shape(id);
    const ShapeGeometry geometry(shape);
    for (int32_t i = 0; i < geometry.height; ++i) {
        for (int32_t j = 0; j < geometry.width; ++j) {
            // With centre (1, 1) and anchor (4, 4), shape cell (0, 0) covers board cell (3, 3).
            if (shape[static_cast<size_t>(i)][static_cast<size_t>(j)] == 1)
                cells.push_back({anchor.row + i - geometry.centreY, anchor.column + j - geometry.centreX});
        }
    }
    return cells;
}

}  // namespace Level
