/*
 * Stores the update and draw time of each frame and turns them into report lines. Add appends to
 * parallel vectors, so one index means the same frame in all of them, and the report methods only
 * read. Percentiles are taken on copies, which leaves the stored frame order intact for Slowest.
 */
#include "engine/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace engine {
namespace {

std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
    return text;
}

std::string Spread(const std::vector<double>& values) {
    return "median " + Ms(FrameStats::Percentile(values, 0.5)) + ", p99 " +
           Ms(FrameStats::Percentile(values, 0.99)) + ", max " + Ms(FrameStats::Percentile(values, 1));
}

}  // namespace

void FrameStats::Add(double updateSeconds, double drawSeconds, std::string_view scene) {
    update_.push_back(updateSeconds);
    draw_.push_back(drawSeconds);
    // Only the last name is compared, so frames in A, A, B, A give the names A, B, A and the
    // indices 0, 0, 1, 2.
    if (scenes_.empty() || scenes_.back() != scene) scenes_.emplace_back(scene);
    sceneOf_.push_back(scenes_.size() - 1);
}

// Takes the values by copy because nth_element reorders them. For 150 values and q 0.99 the rank
// is ceil(148.5) = 149, so index 148 is returned; the median of four values is the second
// smallest, not an average. A q of 0 gives rank 0, which is mapped to the smallest value.
double FrameStats::Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    const auto rank =
        static_cast<size_t>(std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(values.size())));
    const size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

std::string FrameStats::Summary() const {
    // Summed per frame first, since the percentiles of update and draw may come from different
    // frames and cannot be added.
    std::vector<double> total(update_.size());
    for (size_t i = 0; i < total.size(); ++i)
        total[i] = update_[i] + draw_[i];
    const auto over = std::count_if(total.begin(), total.end(), [](double s) { return s > kBudgetSeconds; });
    return "frame times: " + std::to_string(total.size()) + " frames, " + Spread(total) + ", " +
           std::to_string(over) + " over 16.7 ms";
}

std::string FrameStats::Split() const {
    return "update: " + Spread(update_) + "; draw: " + Spread(draw_);
}

std::string FrameStats::Slowest(size_t count) const {
    std::vector<size_t> order(update_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto work = [this](size_t i) { return update_[i] + draw_[i]; };
    // Without this cap, asking for more frames than were recorded would put the sort's middle
    // iterator past the end.
    count = std::min(count, order.size());
    // Ties keep the order the frames ran in, so the line does not depend on the sort.
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), order.end(),
                      [&](size_t a, size_t b) { return work(a) > work(b) || (work(a) == work(b) && a < b); });
    std::string line = "slowest frames:";
    for (size_t k = 0; k < count; ++k) {
        const size_t i = order[k];
        const std::string& scene = scenes_[sceneOf_[i]];
        line += (k ? ", #" : " #") + std::to_string(i + 1) + (scene.empty() ? "" : " " + scene) + " " +
                Ms(work(i)) + " (update " + Ms(update_[i]) + ", draw " + Ms(draw_[i]) + ")";
    }
    return line;
}

}  // namespace engine
