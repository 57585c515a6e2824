#pragma once
// The game's analytics, kept on the machine: every report the game sends to its platform layer is
// one JSON line in "analytics.jsonl" in the data folder, with the local time it was sent, the
// platform method and its arguments. Nothing is sent anywhere. Lines are appended and flushed one by
// one, so a crash can at most cut the last line short; readers skip a line that does not parse.
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace desktop {

class AnalyticsLog {
  public:
    explicit AnalyticsLog(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {}

    // `fields` (an object) is written after "time" and "call".
    void Append(std::string_view call, const nlohmann::ordered_json& fields) const;

    const std::filesystem::path& file() const { return file_; }
    static constexpr std::string_view kFileName = "analytics.jsonl";

  private:
    std::filesystem::path file_;
};

}  // namespace desktop
