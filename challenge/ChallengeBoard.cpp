/*
 * Builds the figure's cells from a level and answers placement questions from that one list. The
 * list keeps Out cells too, so IndexOf can compute an index from row and column, and the neighbour
 * and fit tests build on it. CanCombined yields the indices that Cover can mark Full and Uncover
 * can free again, and IsFilled reads the resulting states.
 */
#include "challenge/ChallengeBoard.h"

namespace Level {

using Scene::WoodType;

namespace {
WoodType TypeOfCode(int32_t code) {
    if (code == kEmptyCode) return WoodType::Empty;
    if (code == kBlockCode) return WoodType::Block;
    return WoodType::Out;
}
}  // namespace

ChallengeBoard::ChallengeBoard(const Level& level)
    : width_(level.allWoodPosition.empty() ? 0 : static_cast<int32_t>(level.allWoodPosition.front().size())),
      height_(static_cast<int32_t>(level.allWoodPosition.size())) {
    for (int32_t r = 0; r < height_; ++r) {
        const auto& row = level.allWoodPosition[static_cast<size_t>(r)];
        for (int32_t c = 0; c < static_cast<int32_t>(row.size()); ++c) {
            const Cell cell{r, c};
            // Row by row without gaps, as IndexOf expects: at width 5, row 2, column 1 is entry
            // 11.
            allWood_.push_back(
                {cell, TypeOfCode(row[static_cast<size_t>(c)]), WoodPosition(cell, width_, height_)});
        }
    }
}

engine::Vec2 ChallengeBoard::WoodPosition(Cell cell, int32_t width, int32_t height) {
    const float half = kWoodWidth / 2;
    // In a figure 3 wide and 2 high, cell (0, 0) lies at (-118, 59) and cell (1, 2) at (118, -59).
    return {static_cast<float>(1 - width + 2 * cell.column) * half,
            static_cast<float>(height - 1 - 2 * cell.row) * half};
}

std::string ChallengeBoard::WoodName(Cell cell) {
    return "Wood_" + std::to_string(cell.row) + "_" + std::to_string(cell.column);
}

std::optional<size_t> ChallengeBoard::IndexOf(Cell cell) const {
    if (cell.row < 0 || cell.row >= height_ || cell.column < 0 || cell.column >= width_) return std::nullopt;
    const auto index = static_cast<size_t>(cell.row * width_ + cell.column);
    // A ragged board (never a validated one) must not map a position onto another row's cell.
    if (index >= allWood_.size() || !(allWood_[index].cell == cell)) return std::nullopt;
    return index;
}

bool ChallengeBoard::FindWood(int32_t row, int32_t column) const {
    const auto index = IndexOf({row, column});
    return index && allWood_[*index].type != WoodType::Out;
}

bool ChallengeBoard::CanCombined(int32_t id, size_t target, std::vector<size_t>& covered) const {
    covered.clear();
    if (target >= allWood_.size()) return false;
    const std::vector<Cell> footprint = PieceFootprint(id, allWood_[target].cell);
    // An empty footprint would skip the loop and pass as a fit that covers nothing.
    if (footprint.empty()) return false;
    for (const Cell& cell : footprint) {
        const auto index = IndexOf(cell);
        if (!index || allWood_[*index].type != WoodType::Empty) {
            // Drops the cells collected so far, so a refusal leaves no partial list.
            covered.clear();
            return false;
        }
        covered.push_back(*index);
    }
    return true;
}

float ChallengeBoard::DistanceTo(size_t index, engine::Vec2 point, engine::Vec2 boardPosition) const {
    return engine::Vec2::Distance(allWood_[index].position + boardPosition, point);
}

std::optional<size_t> ChallengeBoard::GetHintWood(int32_t id, engine::Vec2 point,
                                                  engine::Vec2 boardPosition) const {
    std::optional<size_t> lastFitting;
    std::vector<size_t> scratch;
    for (size_t index = 0; index < allWood_.size(); ++index) {
        const float d = DistanceTo(index, point, boardPosition);
        // No fit test here, so the result may be a cell the piece cannot take. Centres are at
        // least 118 apart, so at most one cell is this near.
        if (d < kDropSnapRadius) return index;
        // Candidates are tried in allWood order and the last fit wins, so testing each as it is met
        // gives the same answer as collecting them first; a snap cell later on still overrides it.
        if (d < kDropReachRadius && CanCombined(id, index, scratch)) lastFitting = index;
    }
    // A point midway between two neighbours is 59 from both, so the later one that fits wins;
    // where four cells meet, each is about 83 away and the result is empty.
    return lastFitting;
}

std::optional<size_t> ChallengeBoard::FindShadowWood(engine::Vec2 point, engine::Vec2 boardPosition) const {
    for (size_t index = 0; index < allWood_.size(); ++index) {
        // The radius is half the spacing and the test is strict, so two cells cannot both match; a
        // point exactly on their shared edge matches neither.
        if (DistanceTo(index, point, boardPosition) < kPreviewRadius) return index;
    }
    return std::nullopt;
}

void ChallengeBoard::Cover(std::span<const size_t> cells) {
    for (size_t index : cells) {
        if (index < allWood_.size() && allWood_[index].type == WoodType::Empty)
            allWood_[index].type = WoodType::Full;
    }
}

// A cell does not record which piece covered it, so the list must be that piece's own, or another
// piece's cells are freed.
void ChallengeBoard::Uncover(std::span<const size_t> cells) {
    for (size_t index : cells) {
        if (index < allWood_.size() && allWood_[index].type == WoodType::Full)
            allWood_[index].type = WoodType::Empty;
    }
}

bool ChallengeBoard::IsFilled() const {
    // Block and Out cells do not count, and a board without cells is reported as filled.
    for (const BoardWood& wood : allWood_) {
        if (wood.type == WoodType::Empty) return false;
    }
    return true;
}

}  // namespace Level
