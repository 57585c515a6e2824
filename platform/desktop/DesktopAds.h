#pragma once
// The ad SDK on the desktop: every placement fills after a short moment, and showing an interstitial
// or a rewarded video plays the placeholder video (rewarded: validated only when watched to the end).
// Callbacks go through the stand-in object's frame, so they are never synchronous, and an ad that has
// been disposed hears nothing more.
#include "platform/AdSdk.h"

namespace desktop {

class DesktopAds : public ads::AdSdkBackend {
  public:
    std::unique_ptr<ads::Ad> Create(ads::AdKind kind, const std::string& placementId,
                                    const std::optional<ads::RewardData>& reward) override;
    bool AnyShowing() const override;

    static constexpr float kFillSeconds = 0.3f;
};

}  // namespace desktop
