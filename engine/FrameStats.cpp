#include "engine/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

void FrameStats::Add(double updateSeconds, double drawSeconds) {
    update_.push_back(updateSeconds);
    draw_.push_back(drawSeconds);
}

double FrameStats::Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    const auto rank =
        static_cast<size_t>(std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(values.size())));
    const size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

std::string FrameStats::Summary() const {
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

}  // namespace engine
