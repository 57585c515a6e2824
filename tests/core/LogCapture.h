/*
 * Routes the engine's log into one static list: construction empties the list and installs the
 * sink, and destruction removes the sink.
 */
#pragma once
// Collects the log lines written while it lives, so a test can check what was reported.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

class LogCapture {
  public:
    LogCapture() {
        Lines().clear();
        engine::Log::SetSink([](std::string_view level, std::string_view line) {
            Lines().push_back(std::string(level) + ": " + std::string(line));
        });
    }
    // Clears the sink instead of restoring an earlier one, so two captures should not be alive at
    // once.
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return Lines(); }
    bool Contains(std::string_view part) const {
        for (const auto& line : Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

  private:
    // Static, because the sink lambda captures nothing and has no object to reach.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
};
