#pragma once
// The off-Android platform service with every real-time report written down as
// "category action label", so tests can check what the game reported.
#include <string>
#include <vector>

#include "platform/AndroidAPI.h"

class RecordingPlatform : public AndroidAPI {
  public:
    void ReportRealTimeEvent(const std::string& category, const PlatformValue& action,
                             const std::string& label) override {
        events.push_back(category + " " + action.text() + " " + label);
    }
    std::vector<std::string> events;
};
