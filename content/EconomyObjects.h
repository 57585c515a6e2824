#pragma once
// The purchase and advertisement objects that live for the whole process, as templates for the
// scene loader to make once: "ApplicationStart" (credits purchases; made first, so it listens before
// any shop), "PaymentController" and "AndroidAdBridge" (the Android layer's message targets),
// "RewardedVideoAdScene" and "FBAds" (the ad SDK's rewarded video and interstitial).
#include <vector>

#include "engine/Resources.h"

namespace content {

const std::vector<const engine::Template*>& EconomyPersistentTemplates();

}  // namespace content
