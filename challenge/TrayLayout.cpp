/*
 * Computes where the pieces wait in the tray and how much space they take. TrayPositions gives
 * each index its place from the piece's height, TrayPositionsOf looks those heights up by id, and
 * the span and gap functions measure the pieces at those places. Results stay in input order, and
 * an unknown id keeps its slot so that indices still match.
 */
#include "challenge/TrayLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/WidgetData.h"

namespace Level {

namespace {
constexpr size_t kColumns = 4;
constexpr float kLowerRowY = -170.0f;
constexpr float kUpperRowY = 130.0f;
constexpr float kRisePerCell = 30.0f;

// The centres of a piece's blocks in the tray; one cell is `cell` wide.
std::vector<engine::Vec2> BlockCentres(int32_t id, engine::Vec2 home, float cell) {
    std::vector<engine::Vec2> centres;
    if (id < 1 || id > WidgetData::kPieceCount) return centres;
    const WidgetShape& shape = WidgetData::Instance().Shape(id);
    const auto h = static_cast<float>(shape.size());
    for (size_t i = 0; i < shape.size(); ++i) {
        const auto w = static_cast<float>(shape[i].size());
        // Row 0 is the top and y points up, so the row term is reversed. In a shape 2 high and 3
        // wide with cells of 40, block (0, 0) lies at home + (-40, 20).
        for (size_t j = 0; j < shape[i].size(); ++j)
            if (shape[i][j] != 0)
                centres.push_back(home + engine::Vec2{(static_cast<float>(j) - (w - 1) / 2) * cell,
                                                      ((h - 1) / 2 - static_cast<float>(i)) * cell});
    }
    return centres;
}
}  // namespace

std::vector<engine::Vec2> TrayPositions(float trayWidth, std::span<const int32_t> heights) {
    std::vector<engine::Vec2> positions;
    positions.reserve(heights.size());
    for (size_t i = 0; i < heights.size(); ++i) {
        const auto column = static_cast<float>(i % kColumns);
        // Column centres lie at -3/8, -1/8, 1/8 and 3/8 of the width: -300, -100, 100 and 300 for
        // a width of 800.
        const float x = 0.25f * trayWidth * column - 3 * 0.125f * trayWidth;
        // Indices from 4 on share the upper row, so the layout holds eight pieces; index 8 would
        // land in the slot of index 4.
        const float rowY = i < kColumns ? kLowerRowY : kUpperRowY;
        // Taller pieces get higher centres: a height of 3 in the lower row gives 90 - 170 = -80.
        // At a cell size of 60 the rise is half a cell per row, which keeps the feet level.
        positions.push_back({x, kRisePerCell * static_cast<float>(heights[i]) + rowY});
    }
    return positions;
}

std::vector<engine::Vec2> TrayPositionsOf(float trayWidth, std::span<const int32_t> ids) {
    std::vector<int32_t> heights;
    for (int32_t id : ids)
        heights.push_back(id >= 1 && id <= WidgetData::kPieceCount
                              ? static_cast<int32_t>(WidgetData::Instance().Shape(id).size())
                              : 1);
    return TrayPositions(trayWidth, heights);
}

engine::Rect TrayPieceRect(int32_t id, engine::Vec2 home, float trayCell) {
    // An unknown id yields a box without size at its home, which still counts in TrayVerticalSpan.
    if (id < 1 || id > WidgetData::kPieceCount) return {home, home};
    const WidgetShape& shape = WidgetData::Instance().Shape(id);
    // The first row's length stands for the whole shape's width.
    const engine::Vec2 half{static_cast<float>(shape.front().size()) * trayCell / 2,
                            static_cast<float>(shape.size()) * trayCell / 2};
    return {home - half, home + half};
}

TraySpan TrayVerticalSpan(float trayWidth, float trayCell, std::span<const int32_t> ids) {
    const std::vector<engine::Vec2> homes = TrayPositionsOf(trayWidth, ids);
    // Without this return, the inverted starting extremes below would come out as the span.
    if (ids.empty()) return {};
    TraySpan span{.low = std::numeric_limits<float>::max(), .high = std::numeric_limits<float>::lowest()};
    for (size_t i = 0; i < ids.size(); ++i) {
        const engine::Rect box = TrayPieceRect(ids[i], homes[i], trayCell);
        span.low = std::min(span.low, box.min.y);
        span.high = std::max(span.high, box.max.y);
    }
    return span;
}

float SmallestTrayGap(float trayWidth, float trayCell, std::span<const int32_t> ids) {
    const std::vector<engine::Vec2> homes = TrayPositionsOf(trayWidth, ids);
    // Blocks are compared rather than bounding boxes, so the empty corners of a shape count as
    // space. An unknown id adds an empty list and affects nothing.
    std::vector<std::vector<engine::Vec2>> blocks;
    for (size_t i = 0; i < ids.size(); ++i)
        blocks.push_back(BlockCentres(ids[i], homes[i], trayCell));
    // Stays at this maximum when fewer than two pieces have blocks.
    float smallest = std::numeric_limits<float>::max();
    for (size_t a = 0; a < blocks.size(); ++a)
        for (size_t b = a + 1; b < blocks.size(); ++b)
            for (engine::Vec2 p : blocks[a])
                for (engine::Vec2 q : blocks[b]) {
                    // Between two squares of side `trayCell`: how far apart their edges are.
                    const float dx = std::max(0.0f, std::abs(p.x - q.x) - trayCell);
                    // Touching or overlapping on an axis counts as 0 there. With cells of 60,
                    // centres 90 apart in x and 100 in y leave 30 and 40, a gap of 50.
                    const float dy = std::max(0.0f, std::abs(p.y - q.y) - trayCell);
                    smallest = std::min(smallest, std::hypot(dx, dy));
                }
    return smallest;
}

}  // namespace Level
