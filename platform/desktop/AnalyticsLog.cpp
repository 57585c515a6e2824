#include "platform/desktop/AnalyticsLog.h"

#include <cstdio>
#include <fstream>

#include "engine/Device.h"
#include "engine/Log.h"

namespace desktop {

namespace {
std::string LocalTimeText() {
    const engine::LocalDateTime t = engine::Clock::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}
}  // namespace

void AnalyticsLog::Append(std::string_view call, const nlohmann::ordered_json& fields) const {
    nlohmann::ordered_json line;
    line["time"] = LocalTimeText();
    line["call"] = std::string(call);
    for (const auto& [name, value] : fields.items())
        line[name] = value;
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    // Texts from the game are written as they are; a byte that is not UTF-8 is replaced, never fatal.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) engine::Log::Warn("analytics line not written to " + file_.string());
}

}  // namespace desktop
