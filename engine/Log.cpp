/*
 * Sends log lines to the installed sink or else to standard error; only Info obeys the switch, and
 * Printable is a separate step that callers apply themselves.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
bool enabled = true;
Log::Sink sink = nullptr;

// Lines come from the frame and from the background writer; one at a time reaches the sink.
std::mutex emitting;

// The mutex stays locked while the sink runs and is not recursive, so a sink must not log.
void Emit(std::string_view level, std::string_view line) {
    const std::lock_guard lock(emitting);
    if (sink) {
        sink(level, line);
        return;
    }
    // A string_view need not end in a null, so the lengths are passed as precisions.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(level.size()), level.data(),
                 static_cast<int>(line.size()), line.data());
}
}  // namespace

void Log::Enabled(bool on) {
    enabled = on;
}
bool Log::Enabled() {
    return enabled;
}
void Log::Info(std::string_view line) {
    if (enabled) Emit("info", line);
}
void Log::Warn(std::string_view line) {
    Emit("warn", line);
}
void Log::Error(std::string_view line) {
    Emit("error", line);
}
void Log::SetSink(Sink s) {
    sink = s;
}

std::string Log::Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            out.push_back(c);
            continue;
        }
        out += "\\x";
        // Escape, 0x1b, has high half 1 and low half 11, so it comes out as \x1b.
        out.push_back(kHex[byte >> 4]);
        out.push_back(kHex[byte & 0xf]);
    }
    return out;
}

}  // namespace engine
