#pragma once
// The challenge figure as plain data: every built cell in `allWood` order (row by row from the top,
// left to right) with its state and its place in the board container, and the rules that decide
// where a dragged piece lands, whether it fits, and what it covers.
//
// LevelController keeps one and changes cell states only through Cover and Uncover, so "every piece
// on the board covers exactly its cells" holds by construction. The fit test goes through
// PieceFootprint, the same function the level checks and the solver use: a solution the solver finds
// is a set of drops this board accepts. Never touches objects, the screen or stored settings.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/WoodTypes.h"
#include "challenge/Level.h"
#include "challenge/PieceFootprint.h"
#include "engine/Math.h"

namespace Level {

struct BoardWood {
    Cell cell;
    Scene::WoodType type = Scene::WoodType::Out;
    engine::Vec2 position;  // anchored position inside the board container
};

class ChallengeBoard {
  public:
    static constexpr float kWoodWidth = 118.0f;
    // The drop takes the first cell closer than this, fit or not...
    static constexpr float kDropSnapRadius = 44.0f;
    // ...otherwise the last fitting cell closer than this.
    static constexpr float kDropReachRadius = 74.0f;
    // The preview takes the first cell closer than half a cell, and has no second ring.
    static constexpr float kPreviewRadius = 59.0f;

    // Builds the cells of a level that FindLevelProblem accepts: code 0 Empty, -1 Block, else Out.
    explicit ChallengeBoard(const Level& level);

    // Cell (r, c) of a W x H figure centred on the container's anchor, y up.
    static engine::Vec2 WoodPosition(Cell cell, int32_t width, int32_t height);
    // "Wood_" + r + "_" + c.
    static std::string WoodName(Cell cell);

    const std::vector<BoardWood>& allWood() const { return allWood_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }

    // True when the cell lies inside the grid and belongs to the figure (code 0 or -1).
    bool FindWood(int32_t row, int32_t column) const;
    // The index in allWood of the cell at row and column, if the grid has one.
    std::optional<size_t> IndexOf(Cell cell) const;

    // Fit test: piece `id` with its centre cell on allWood[target]. covered is cleared and, when the
    // test passes, lists the allWood indices of the covered cells in shape order. True when every
    // filled shape cell lies on an Empty cell.
    bool CanCombined(int32_t id, size_t target, std::vector<size_t>& covered) const;

    // Drop target (`GetHintWood`) for a drop point and a preview cell (`CombineWidgetShadow`'s
    // search), both measured from point to cell centre, in the coordinates of the board container's
    // parent; boardPosition is the container's anchored position there.
    std::optional<size_t> GetHintWood(int32_t id, engine::Vec2 point, engine::Vec2 boardPosition) const;
    std::optional<size_t> FindShadowWood(engine::Vec2 point, engine::Vec2 boardPosition) const;

    // Cover marks the listed cells Full, Uncover gives them back as Empty. Only Empty cells are
    // covered and only Full ones uncovered, so a stale list cannot turn a fixed cell into a free one.
    void Cover(std::span<const size_t> cells);
    void Uncover(std::span<const size_t> cells);

    // No Empty cell left: the figure is filled.
    bool IsFilled() const;

  private:
    float DistanceTo(size_t index, engine::Vec2 point, engine::Vec2 boardPosition) const;

    std::vector<BoardWood> allWood_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace Level
