#include "economy/AppRewardAd.h"

#include "core/UserData.h"
#include "economy/AndroidAdBridge.h"

void AppRewardAd::setup(AndroidAdBridge& adBridge) {
    AddCoins = std::make_shared<AppRewardAd>(3);
    BackLife = std::make_shared<AppRewardAd>(1);
    AddCoins->RegisterWith(adBridge);
    BackLife->RegisterWith(adBridge);
    AddCoins->OnVideoRewarded.Add(Core::Event<>::Handler(AddCoins.get(), &AppRewardAd::PayCoinsReward));
    BackLife->LoadAd();
    // The shop's video is asked for at once too: the phone's layer keeps one ready on its own, and
    // without this the desktop's first press in the shop would only start a load.
    AddCoins->LoadAd();
}

void AppRewardAd::RegisterWith(AndroidAdBridge& bridge) {
    // The bridge holds these for as long as this placement is the live one; a later setup replaces
    // both, so the actions never outlive the placement they point at.
    AppRewardAd* self = this;
    bridge.RegisterAdLoaded(ViewId, [self] { self->OnVideoLoaded.Raise(); });
    bridge.RegisterAdRewarded(ViewId, [self] { self->OnVideoRewarded.Raise(); });
    bridge.RegisterAdClicked(ViewId, [self] { self->OnVideoClicked.Raise(); });
    bridge.RegisterAdFailure(ViewId, [self] { self->OnVideoFailure.Raise(); });
    bridge.RegisterAdClosed(ViewId, [self, &bridge] {
        self->OnVideoClosed.Raise();
        if (bridge.IsLoadAdOnVideoClose(self->ViewId)) bridge.LoadAd(self->ViewId);
    });
}

void AppRewardAd::PayCoinsReward() {
    UserData::AddMoney(kAddCoinsReward);
}

void AppRewardAd::LoadAd() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(ViewId);
}
bool AppRewardAd::IsLoaded() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoaded(ViewId);
}
bool AppRewardAd::IsLoadedWhenShow() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoadedWhenShow(ViewId);
}
void AppRewardAd::ShowAd() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->ShowAd(ViewId);
}

bool AppInterstialAd::isAdLoaded(int32_t viewId) {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoaded(viewId);
}
bool AppInterstialAd::IsAdLoadedWhenShow(int32_t viewId) {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoadedWhenShow(viewId);
}
