#pragma once
// Collects the game's log lines for the length of a scope instead of printing them, so tests can
// check what was logged and long runs do not flood the test output.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

class LogCapture {
  public:
    struct Line {
        std::string level, text;
    };

    LogCapture() {
        Lines().clear();
        engine::Log::SetSink([](std::string_view level, std::string_view text) {
            Lines().push_back({std::string(level), std::string(text)});
        });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return Lines(); }
    size_t Count(std::string_view level) const {
        size_t n = 0;
        for (const Line& line : Lines())
            n += line.level == level ? 1 : 0;
        return n;
    }
    // Whether a line reads "<level>: <text>" containing part.
    bool Contains(std::string_view part) const {
        for (const Line& line : Lines())
            if ((line.level + ": " + line.text).find(part) != std::string::npos) return true;
        return false;
    }

  private:
    static std::vector<Line>& Lines() {
        static std::vector<Line> lines;
        return lines;
    }
};
