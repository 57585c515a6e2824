/*
 * Works out which border pieces frame a single cell and where each one sits. OutlineOf asks the
 * board about the four neighbours and returns sets of flags; ResourcePath and Position turn the
 * same flags into a picture and an offset.
 */
#include "challenge/BoardOutline.h"

namespace Level {

std::string_view OutlinePiece::ResourcePath() const {
    if (!isNormal) return "WoodOutline/Mid";
    return isHorizontal ? "WoodOutline/Horizontal" : "WoodOutline/Vertical";
}

engine::Vec2 OutlinePiece::Position(float woodWidth, float halfMarginWidth) const {
    // With a cell of 118 and a half margin of 10, m is 69: the top side sits at (0, 69), the top
    // right corner at (69, 69).
    const float m = 0.5f * woodWidth + halfMarginWidth;
    const float x = isRight ? m : -m;
    const float y = isTop ? m : -m;
    if (!isNormal) return {x, y};
    return isHorizontal ? engine::Vec2{0, y} : engine::Vec2{x, 0};
}

std::vector<OutlinePiece> OutlineOf(const ChallengeBoard& board, Cell cell) {
    std::vector<OutlinePiece> pieces;
    const auto index = board.IndexOf(cell);
    // Cover and Uncover change Empty to Full and back; the outline is the figure's, so both count.
    if (!index || (board.allWood()[*index].type != Scene::WoodType::Empty &&
                   board.allWood()[*index].type != Scene::WoodType::Full))
        return pieces;
    const int32_t r = cell.row, c = cell.column;
    // FindWood also answers false beyond the grid, so the grid's edge counts as open.
    const bool leftOpen = !board.FindWood(r, c - 1);
    const bool rightOpen = !board.FindWood(r, c + 1);
    for (const bool top : {true, false}) {
        if (board.FindWood(top ? r - 1 : r + 1, c)) continue;
        pieces.push_back({.isHorizontal = true, .isTop = top, .isRight = false, .isNormal = true});
        // Reached only when this top or bottom side is open, so a corner needs two open sides; a
        // cell standing alone gets 8 pieces.
        if (leftOpen)
            pieces.push_back({.isHorizontal = false, .isTop = top, .isRight = false, .isNormal = false});
        if (rightOpen)
            pieces.push_back({.isHorizontal = false, .isTop = top, .isRight = true, .isNormal = false});
    }
    if (leftOpen)
        pieces.push_back({.isHorizontal = false, .isTop = false, .isRight = false, .isNormal = true});
    if (rightOpen)
        pieces.push_back({.isHorizontal = false, .isTop = false, .isRight = true, .isNormal = true});
    return pieces;
}

}  // namespace Level
