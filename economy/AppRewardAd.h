#pragma once
// A rewarded placement on the Android layer's ad bridge, by view id: its five event lists, which
// screens add listeners to, fed by the bridge's messages for its id. AddCoins (view 3) is the shop's
// coins-for-a-video placement; BackLife (view 1) is loaded at start-up; ResetGame is never made.
//
// A video watched on AddCoins pays 100 coins through one listener registered here, for the whole
// process, so the reward reaches the player whichever screen asked for it and whether or not that
// screen is still open.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Event.h"

class AndroidAdBridge;

class AppRewardAd {
  public:
    static inline std::shared_ptr<AppRewardAd> AddCoins;
    static inline std::shared_ptr<AppRewardAd> BackLife;
    static inline std::shared_ptr<AppRewardAd> ResetGame;

    static void setup(AndroidAdBridge& adBridge);
    static constexpr int32_t kAddCoinsReward = 100;

    explicit AppRewardAd(int32_t viewId) : ViewId(viewId) {}

    void LoadAd();
    bool IsLoaded();
    bool IsLoadedWhenShow();
    void ShowAd();

    const int32_t ViewId;
    Core::Event<> OnVideoLoaded, OnVideoRewarded, OnVideoClosed, OnVideoClicked, OnVideoFailure;

  private:
    void RegisterWith(AndroidAdBridge& bridge);
    void PayCoinsReward();
};

// Interstitials on the bridge: loading and showing are the layer's own business.
class AppInterstialAd {
  public:
    static void LoadAd(int32_t /*viewId*/) {}
    static void ShowAd(int32_t /*viewId*/) {}
    static bool isAdLoaded(int32_t viewId);
    static bool IsAdLoadedWhenShow(int32_t viewId);
};
