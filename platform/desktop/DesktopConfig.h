#pragma once
// The remote configuration, the A/B test assignment and the notification facts that a phone's
// platform layer would fetch or know, read on the desktop from "desktop-config.json" in the data
// folder. The file is optional and so is every member; a missing or unusable member keeps the value
// the game falls back to off Android, so an empty folder plays exactly like the phone's defaults.
//
//   {
//     "adTestType": 1, "adLimitCount": 10, "adLimitTime": 14400, "iapGuideTestType": 1,
//     "purchasedGuideTestType": 1, "adChestTestType": 1, "levelConfig": "",
//     "levelDiffInterference": false, "avgUsedPropRatio": 0.4,
//     "features": {"key": true},  "values": {"key": 3},
//     "testConfig": {"game_model": 2}   (an object, or its JSON text),   "testGroup": "",
//     "notificationsOn": true, "launchFromNotification": false, "fromDailyChallengeNotify": false,
//     "fromMissionNotify": false, "fromInstantWakeNotify": false, "removeAdsUnlocked": false
//   }
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct DesktopConfig {
    int32_t adTestType = 1;
    int32_t adLimitCount = 10;
    int32_t adLimitTime = 14400;
    int32_t iapGuideTestType = 1;
    int32_t purchasedGuideTestType = 1;
    int32_t adChestTestType = 1;
    std::string levelConfig;
    bool levelDiffInterference = false;
    double avgUsedPropRatio = 0.4;
    std::map<std::string, bool, std::less<>> features;
    std::map<std::string, int32_t, std::less<>> values;
    std::string testConfig;  // JSON text, as the platform layer hands it over
    std::string testGroup;
    bool notificationsOn = true;
    bool launchFromNotification = false;
    bool fromDailyChallengeNotify = false;
    bool fromMissionNotify = false;
    bool fromInstantWakeNotify = false;
    bool removeAdsUnlocked = false;

    static constexpr std::string_view kFileName = "desktop-config.json";
};

struct DesktopConfigRead {
    DesktopConfig config;
    std::vector<std::string> problems;
};

DesktopConfigRead ParseDesktopConfig(std::string_view text);

}  // namespace desktop
