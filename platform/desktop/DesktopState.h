#pragma once
// What the desktop stand-in's classes share, as the phone's layer keeps it between calls: the data
// folder, the notification switch and marks, and the configuration read from the folder.
#include <filesystem>
#include <string>

#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DesktopConfig.h"
#include "platform/desktop/StoreScript.h"

namespace desktop {

struct DesktopState {
    explicit DesktopState(std::filesystem::path dataFolder) : folder(dataFolder), analytics(dataFolder) {}

    std::filesystem::path folder;
    AnalyticsLog analytics;
    DesktopConfig config;
    bool notificationsOn = true;
    bool notificationsSwitched = false;  // the player's choice outlives a reload of the file
    bool levelFinish = false;

    void ReloadConfig();                  // from desktop-config.json; the defaults when it is absent
    StoreScript ReadStoreScript() const;  // from desktop-store.json; the defaults when it is absent
};

}  // namespace desktop
