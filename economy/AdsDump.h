#pragma once
// The dump's "ads" section: which placements have an ad loaded (the rewarded video the screens
// reward, the interstitial, and the bridge's coins and second-life videos) and whether a video or an
// interstitial is on screen now ("showing").
#include <nlohmann/json.hpp>

nlohmann::json AdsDump();
