#include "board/WidgetSupplyRules.h"

#include <algorithm>
#include <map>
#include <string>

#include "board/WidgetData.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

constexpr int32_t kScoreStep = 500;
constexpr int32_t kEndTableScore = 3000;
constexpr std::array<int32_t, 11> kRateShifts = {0, 5, 10, 15, 20, 25, 30, -5, -10, -15, -20};
constexpr int32_t kLateRateShift = -25;

int32_t RateShift(int32_t score) {
    const int32_t k = std::max(score, 0) / kScoreStep;
    return k < static_cast<int32_t>(kRateShifts.size()) ? kRateShifts[static_cast<size_t>(k)]
                                                        : kLateRateShift;
}

// Only the 23 drawable ids are in the tables; any other id is a caller's mistake, answered with the
// lowest base rate rather than a crash.
int32_t TableRate(const std::map<int32_t, int32_t>& table, int32_t id) {
    const auto it = table.find(id);
    if (it != table.end()) return it->second;
    engine::Log::Warn("piece id " + std::to_string(id) + " has no appearance rate; using 0");
    return 0;
}

int32_t IdOfDrawNumber(int32_t n) {
    const int32_t firstOther = 20;
    return n >= firstOther ? otherWidgetIds[static_cast<size_t>(n - firstOther)] : n;
}

}  // namespace

int32_t GetWidgetAppearRate(int32_t score, int32_t id) {
    const WidgetData& data = WidgetData::Instance();
    const int32_t shift = RateShift(score);
    if (score >= kEndTableScore) return std::clamp(100 + shift, TableRate(data.endWidgetAppearRate, id), 100);
    return std::clamp(TableRate(data.startWidgetAppearRate, id) + shift, 0, 100);
}

int32_t GetWidgetId(int32_t score, GameModel model) {
    const int32_t widgetCount = DimensionsOf(model).widgetCount;
    // Each refusal starts a fresh proposal; the loop makes the same draws, in the same order, as
    // drawing again from the top, and logs the same lines: each refused id, then the final id once for
    // every refusal, as each nested draw would report what it returned.
    int32_t refusals = 0;
    for (;;) {
        const int32_t id = IdOfDrawNumber(engine::Random::Range(1, widgetCount + 1));
        const int32_t r = engine::Random::Range(0, 100);
        if (GetWidgetAppearRate(score, id) >= r) {
            for (int32_t i = 0; i < refusals; ++i)
                engine::Log::Info(std::to_string(id));
            return id;
        }
        engine::Log::Info(std::to_string(id) + " change to");
        ++refusals;
    }
}

std::vector<int32_t> DrawableWidgetIds(GameModel model) {
    std::vector<int32_t> ids;
    for (int32_t n = 1; n <= DimensionsOf(model).widgetCount; ++n)
        ids.push_back(IdOfDrawNumber(n));
    return ids;
}
