#pragma once
// The outline drawn about a challenge figure: a straight piece along every open side of an empty
// cell and a corner piece at every outer corner. A side is open when no figure cell (empty or fixed)
// lies beyond it, so no outline runs between an empty and a fixed cell, and where the edge turns
// inward the neighbours' side pieces meet without a corner. Plain data: LevelController makes one
// "WoodOutline/..." copy per piece, as a child of the cell it frames, at the position given here.
#include <string_view>
#include <vector>

#include "challenge/ChallengeBoard.h"
#include "engine/Math.h"

namespace Level {

struct OutlinePiece {
    bool isHorizontal = false;
    bool isTop = false;
    bool isRight = false;
    bool isNormal = true;  // a side; false: a corner

    // "WoodOutline/Horizontal", "WoodOutline/Vertical" or "WoodOutline/Mid".
    std::string_view ResourcePath() const;
    // Anchored position inside the cell: m = half a cell + halfMarginWidth from its centre.
    engine::Vec2 Position(float woodWidth, float halfMarginWidth) const;
    friend bool operator==(const OutlinePiece&, const OutlinePiece&) = default;
};

// The pieces of the empty cell at `cell`, in the order they are made: top side and its corners, bottom
// side and its corners, left side, right side. None for a cell that is not Empty in the level.
std::vector<OutlinePiece> OutlineOf(const ChallengeBoard& board, Cell cell);

}  // namespace Level
