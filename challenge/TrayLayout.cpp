#include "challenge/TrayLayout.h"

namespace Level {

namespace {
constexpr size_t kColumns = 4;
constexpr float kLowerRowY = -170.0f;
constexpr float kUpperRowY = 130.0f;
constexpr float kRisePerCell = 30.0f;
}  // namespace

std::vector<engine::Vec2> TrayPositions(float trayWidth, std::span<const int32_t> heights) {
    std::vector<engine::Vec2> positions;
    positions.reserve(heights.size());
    for (size_t i = 0; i < heights.size(); ++i) {
        const auto column = static_cast<float>(i % kColumns);
        const float x = 0.25f * trayWidth * column - 3 * 0.125f * trayWidth;
        const float rowY = i < kColumns ? kLowerRowY : kUpperRowY;
        positions.push_back({x, kRisePerCell * static_cast<float>(heights[i]) + rowY});
    }
    return positions;
}

}  // namespace Level
