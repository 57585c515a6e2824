#pragma once
// The long-lived wrapper of the ad SDK: the three placement ids, an interstitial and a rewarded video
// loaded at start, the interstitial shown on request (the pause dialog's home and retry) and loaded
// again after every show, and a banner that can be shown and hidden. One per process, on a persistent
// object; a second copy removes itself.
//
// The interstitial that was shown is the one disposed when it closes (the show has already started
// loading the next one, which stays), and a replaced ad is disposed at once, so no ad's callbacks
// arrive after it has gone.
#include <memory>
#include <string>

#include "core/ProcessSingleton.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "platform/AdSdk.h"

class FBAds : public ProcessSingleton<FBAds> {
  public:
    static FBAds& Get();

    std::unique_ptr<ads::Ad> interstitialAd;
    std::unique_ptr<ads::Ad> adView;
    std::unique_ptr<ads::Ad> rewardedVideoAd;
    bool isInterstitialLoaded = false;
    bool isRewardvideoLoaded = false;
    bool istest_ad = false;
    std::string Bannerid = kBannerId;
    std::string Interstitialid = kInterstitialId;
    std::string Rewardvideoid = kRewardVideoId;
    engine::Ref<engine::GameObject> TansPanel;

    void LoadInterstitial();
    void ShowInterstitial();
    void LoadBanner();
    void Show_Banner_ADS() { LoadBanner(); }
    void HideBanner_ADS();
    void LoadRewardedVideo();
    void ShowRewardedVideo();

    // The placement id with the SDK's test prefix when test ads are asked for.
    std::string PlacementId(const std::string& id, const char* testPrefix) const;
    // The rewarded placement as the rewarded-video component asks for it (no test prefix).
    static std::string RewardVideoId();

    // The game's placements (the advertiser's account gives real ones on the phone).
    static constexpr const char* kBannerId = "blockpuzzle_banner";
    static constexpr const char* kInterstitialId = "blockpuzzle_interstitial";
    static constexpr const char* kRewardVideoId = "blockpuzzle_rewarded";

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Disposes an ad and keeps it until the next replacement: it may be the one whose callback is
    // running right now.
    void Retire(std::unique_ptr<ads::Ad>& ad);

    std::unique_ptr<ads::Ad> shownInterstitial_;
    std::unique_ptr<ads::Ad> retired_[2];
};
