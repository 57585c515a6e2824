/*
 * Places a board cell under its parent, gives it its grid place and picture, and changes its state
 * when an elimination names that place.
 */
#include "board/Wood.h"

#include "board/SpritesVars.h"
#include "engine/Image.h"

void Wood::InitPosition(engine::GameObject& parent, engine::Vec2 position, float width) {
    woodWidth = width;
    engine::RectTransform& rect = rectTransform();
    if (gameObject()->parent() != &parent) gameObject()->SetParent(&parent, false);
    rect.sizeDelta({width, width});
    // With width 118, position (-1, 3) becomes (-59, 177).
    rect.localPosition(position * (width / 2));
}

void Wood::SetLocation(int32_t row, int32_t column) {
    rowNum = row;
    columnNum = column;
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    image->color(engine::Color::White());
    const auto& sprites = SpritesVars::Instance().allWoodSprite;
    // The sprite table is read in rows of 8, so row 2, column 3 takes entry 19; an index past the
    // end leaves the sprite unchanged.
    const auto index = static_cast<size_t>(column + row * 8);
    if (index < sprites.size()) image->sprite(sprites[index]);
}

void Wood::OnEliminate(const WidgetInfo& info) {
    if (rowNum == info.row && columnNum == info.column) type = info.type;
}
