#pragma once
// Which board cell a dragged piece is over, for the drop and for the preview.
//
// Both searches measure the straight-line distance from the piece's anchor-cell centre (position, in
// the coordinates of the board rectangle's parent) to each cell's centre (cell centre plus
// boardPosition, the board rectangle's place in that parent), visiting cells in `allWood` order.
// They use different radii on purpose, so a preview on one cell does not promise a landing there.
#include <optional>

#include "board/BoardGrid.h"
#include "board/PlacementRules.h"
#include "board/WidgetData.h"
#include "engine/Math.h"

namespace CellSearch {
inline constexpr float kLandingSnapRadius = 32.0f;   // the first cell this close takes the drop, fit or not
inline constexpr float kLandingReachRadius = 62.0f;  // otherwise the last fitting cell this close
inline constexpr float kPreviewRadius = 47.0f;       // the first cell this close shows the preview
}  // namespace CellSearch

// The landing-cell search (`GetHintWood`): the first cell closer than 32 ends the search whether the
// piece fits there or not; otherwise, among the cells at 32 up to (not including) 62, the last one in
// row-by-row order on which the piece fits. None when neither exists.
std::optional<CellCoord> GetHintWood(const BoardGrid& grid, ReservedCells reserved, const WidgetShape& shape,
                                     engine::Vec2 position, engine::Vec2 boardPosition);

// The preview search: the first cell closer than 47, fit or not (the caller tests the fit).
std::optional<CellCoord> FindPreviewWood(const BoardGrid& grid, engine::Vec2 position,
                                         engine::Vec2 boardPosition);
