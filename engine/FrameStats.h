#pragma once
// The times of a run's frames, so anyone can measure a session with --log: at exit the run prints
// how long a frame's work took (median, 99th percentile, worst, and how many missed a 60 Hz
// frame), then the same for the update and the draw apart. The work of a frame excludes the pacing
// sleep, so the figures say how much room is left, not how fast the loop was paced. A third line
// names the slowest frames with the scene they ran in, so a stall can be found without a profiler.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FrameStats {
  public:
    // One frame's work in seconds: everything but the draw, and the draw (0 where nothing draws);
    // `scene` is what the frame ran in ("Main -> Game" where it changed the scene).
    void Add(double updateSeconds, double drawSeconds, std::string_view scene = {});
    size_t frames() const { return update_.size(); }

    // "frame times: N frames, median X ms, p99 Y ms, max Z ms, K over 16.7 ms"
    std::string Summary() const;
    // "update: median X ms, p99 Y ms, max Z ms; draw: median X ms, p99 Y ms, max Z ms"
    std::string Split() const;
    // "slowest frames: #F SCENE X ms (update U, draw D), ..." for the `count` slowest frames, the
    // slowest first; #F counts from 1 in the order they ran.
    std::string Slowest(size_t count) const;
    static constexpr size_t kSlowestListed = 10;

    // The value at or below which the share q of the values lie (nearest rank); 0 when empty.
    static double Percentile(std::vector<double> values, double q);

    static constexpr double kBudgetSeconds = 1.0 / 60;

  private:
    std::vector<double> update_, draw_;
    // Each frame's scene as an index into scenes_, which gains a name only when it differs from
    // the last one: a run holds a handful of scene stretches, not a string per frame.
    std::vector<size_t> sceneOf_;
    std::vector<std::string> scenes_;
};

}  // namespace engine
