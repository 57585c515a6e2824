/*
 * Runs the life of the interstitial, banner and rewarded ads through the ad SDK's callbacks.
 * Loading creates an ad, attaches its callbacks and then starts the request; the loaded callback
 * sets the flag that the show methods test. Interstitials and rewarded videos are replaced through
 * Retire, which delays their destruction because a close callback may itself cause the
 * replacement. A show request with nothing loaded shows nothing and starts a load, so the caller
 * has to ask again later.
 */
#include "economy/FBAds.h"

#include "engine/Log.h"

FBAds& FBAds::Get() {
    if (FBAds* live = Instance()) return *live;
    engine::GameObject* object = engine::GameObject::Create("FBAds");
    return *object->AddComponent<FBAds>();
}

// Answers without creating the object: with no live instance the built-in placement is returned.
std::string FBAds::RewardVideoId() {
    FBAds* live = Instance();
    return live ? live->Rewardvideoid : kRewardVideoId;
}

void FBAds::Awake() {
    ClaimInstance();
}

void FBAds::Start() {
    // A copy that did not win the claim in Awake must not load ads of its own.
    if (Instance() != this) return;
    if (TansPanel) TansPanel->SetActive(false);
    if (!Interstitialid.empty()) LoadInterstitial();
    if (!Rewardvideoid.empty()) LoadRewardedVideo();
}

void FBAds::OnDestroy() {
    // The ads in retired_ are left out because Retire has already disposed them.
    for (auto* ad : {&interstitialAd, &shownInterstitial_, &adView, &rewardedVideoAd})
        if (*ad) (*ad)->Dispose();
    if (Instance() == this) engine::Log::Info("InterstitialAdTest was destroyed!");
}

// Keeps the last two disposed ads alive, shared by interstitials and rewarded videos. After
// retiring A, B and C, slot 0 holds C, slot 1 holds B, and A is destroyed. The parameter is left
// null, ready for the next ad.
void FBAds::Retire(std::unique_ptr<ads::Ad>& ad) {
    if (!ad) return;
    ad->Dispose();
    retired_[1] = std::move(retired_[0]);
    retired_[0] = std::move(ad);
}

// With istest_ad set, the default interstitial id becomes
// "IMG_16_9_APP_INSTALL#blockpuzzle_interstitial"; otherwise the id passes through unchanged.
std::string FBAds::PlacementId(const std::string& id, const char* testPrefix) const {
    return istest_ad ? testPrefix + id : id;
}

void FBAds::LoadInterstitial() {
    Retire(interstitialAd);
    interstitialAd =
        ads::AdSdk::Create(ads::AdKind::Interstitial, PlacementId(Interstitialid, "IMG_16_9_APP_INSTALL#"));
    engine::Log::Info("here is worked!!");
    // Cleared until didLoad arrives, so ShowInterstitial cannot show an ad that is still loading.
    isInterstitialLoaded = false;
    ads::AdCallbacks& c = interstitialAd->callbacks;
    c.didLoad = [this] {
        isInterstitialLoaded = true;
        engine::Log::Info("Interstitial ad loaded.");
    };
    c.didFailWithError = [](const std::string& e) {
        engine::Log::Info("Interstitial ad failed to load with error: " + e);
    };
    c.willLogImpression = [] { engine::Log::Info("Interstitial ad logged impression."); };
    c.didClick = [] { engine::Log::Info("Interstitial ad clicked."); };
    interstitialAd->Load();
    if (TansPanel) TansPanel->SetActive(false);
}

void FBAds::ShowInterstitial() {
    if (isInterstitialLoaded && interstitialAd) {
        if (TansPanel) TansPanel->SetActive(true);
        isInterstitialLoaded = false;
        Retire(shownInterstitial_);
        // Moving the ad out empties interstitialAd, so the LoadInterstitial call below finds
        // nothing to retire there and does not dispose the ad on screen.
        shownInterstitial_ = std::move(interstitialAd);
        shownInterstitial_->callbacks.didClose = [this] {
            engine::Log::Info("Interstitial ad did close.");
            Retire(shownInterstitial_);  // the one that was shown; the next one is already loading
            if (TansPanel) TansPanel->SetActive(false);
        };
        shownInterstitial_->Show();
    }
    LoadInterstitial();
}

void FBAds::LoadBanner() {
    if (adView && adView->IsValid()) adView->Dispose();
    // The assignment destroys the previous banner at once, without Retire. That relies on no
    // banner callback calling LoadBanner, which would destroy the ad whose callback is running.
    adView = ads::AdSdk::Create(ads::AdKind::Banner, PlacementId(Bannerid, "IMG_16_9_APP_INSTALL#"));
    ads::AdCallbacks& c = adView->callbacks;
    c.didLoad = [this] {
        engine::Log::Info("Banner loaded.");
        if (adView) adView->Show();
    };
    c.didFailWithError = [](const std::string& e) {
        engine::Log::Info("Banner failed to load with error: " + e);
    };
    c.willLogImpression = [] { engine::Log::Info("Banner logged impression."); };
    c.didClick = [] { engine::Log::Info("Banner clicked."); };
    adView->Load();
}

void FBAds::HideBanner_ADS() {
    // Hiding disposes the banner, so showing one again means a new load through LoadBanner.
    if (adView && adView->IsValid()) adView->Dispose();
}

void FBAds::LoadRewardedVideo() {
    Retire(rewardedVideoAd);
    isRewardvideoLoaded = false;
    rewardedVideoAd = ads::AdSdk::Create(ads::AdKind::RewardedVideo,
                                         PlacementId(Rewardvideoid, "VID_HD_16_9_15S_APP_INSTALL#"),
                                         ads::RewardData{"USER_ID", "REWARD_ID"});
    ads::AdCallbacks& c = rewardedVideoAd->callbacks;
    c.didLoad = [this] {
        isRewardvideoLoaded = true;
        engine::Log::Info("RewardedVideo ad loaded.");
    };
    c.didFailWithError = [](const std::string& e) {
        engine::Log::Info("RewardedVideo ad failed to load with error: " + e);
    };
    c.willLogImpression = [] { engine::Log::Info("RewardedVideo ad logged impression."); };
    c.didClick = [] { engine::Log::Info("RewardedVideo ad clicked."); };
    c.didClose = [this] {
        engine::Log::Info("Rewarded video ad did close.");
        // This runs inside the closing ad's own callback; Retire keeps that ad, and with it this
        // lambda, alive until the call returns.
        LoadRewardedVideo();  // disposes the one that closed
    };
    c.didSucceed = [] { engine::Log::Info("Rewarded video ad validated by server"); };
    c.didFail = [] { engine::Log::Info("Rewarded video ad not validated, or no response from server"); };
    rewardedVideoAd->Load();
}

void FBAds::ShowRewardedVideo() {
    if (isRewardvideoLoaded && rewardedVideoAd) {
        isRewardvideoLoaded = false;
        rewardedVideoAd->Show();
        // Its close callback still has to arrive: the next video waits until this one is done.
        return;
    }
    LoadRewardedVideo();
    engine::Log::Info("Ad not loaded. Click load to request an ad.");
}
