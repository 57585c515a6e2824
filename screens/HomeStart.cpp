#include "screens/HomeStart.h"

#include "core/DailyReset.h"
#include "core/FirstRunDefaults.h"
#include "core/ObjectPool.h"
#include "platform/Reg.h"

void HomeStart::StartUp() {
    IPlatformAPI& platform = Core::Reg::PlatformAPI();
    platform.Initialize();
    platform.HidePlatformSplash();
    ObjectPool::Instance().ClearPool();
    // The first start stores today's date, so the daily reset that follows finds nothing to do.
    Core::FirstRunDefaults::Apply();
    Core::DailyReset::Apply();
}
