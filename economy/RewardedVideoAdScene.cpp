/*
 * Runs one rewarded ad through a cycle of load, show, close and load again. Awake starts the first
 * load, a request stores its tag and shows the ad only if it has loaded, and the close callback
 * restores game time, pays the reward the tag names and loads the next ad. The rewards live in a
 * static map, so screens can register before the scene object exists. isLoaded gates showing, and
 * timeScaleBeforeVideo_ holds a value only between showing and closing.
 */
#include "economy/RewardedVideoAdScene.h"

#include "platform/Reg.h"
#include "economy/FBAds.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"

namespace {
constexpr const char* kTagKey = "Coin";
}

RewardedVideoAdScene& RewardedVideoAdScene::Get() {
    if (RewardedVideoAdScene* live = Instance()) return *live;
    engine::GameObject* object = engine::GameObject::Create("RewardedVideoAdScene");
    engine::DontDestroyOnLoad(object);
    return *object->AddComponent<RewardedVideoAdScene>();
}

std::map<std::string, RewardedVideoAdScene::Reward>& RewardedVideoAdScene::Rewards() {
    static std::map<std::string, Reward> rewards;
    return rewards;
}

void RewardedVideoAdScene::SetReward(const std::string& tag, engine::Ref<engine::Component> screen,
                                     std::function<void()> grant) {
    Rewards()[tag] = {screen, std::move(grant)};
}

void RewardedVideoAdScene::Awake() {
    // A second copy destroys its own object before it registers or loads; its OnDestroy then has
    // no ad to dispose and no game time to restore.
    if (RewardedVideoAdScene* live = Instance(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    MonoSingleton<RewardedVideoAdScene>::Awake();
    if (!ads::AdSdk::IsInitialized()) ads::AdSdk::Initialize();
    LoadRewardedVideo();
}

void RewardedVideoAdScene::OnDestroy() {
    if (rewardedVideoAd) rewardedVideoAd->Dispose();
    // Being destroyed in mid-video would otherwise leave game time at 0.
    if (timeScaleBeforeVideo_) engine::Time::timeScale(*timeScaleBeforeVideo_);
    engine::Log::Info("RewardedVideoAdTest was destroyed!");
}

void RewardedVideoAdScene::LoadRewardedVideo() {
    // The ad it replaces is disposed, so none of its callbacks can arrive late.
    if (rewardedVideoAd) rewardedVideoAd->Dispose();
    // A close leads here from inside the old ad's own didClose callback, so destroying that ad now
    // would destroy the lambda still running. The move frees only the ad retired before it.
    retired_ = std::move(rewardedVideoAd);
    isLoaded = false;
    rewardedVideoAd = ads::AdSdk::Create(ads::AdKind::RewardedVideo, FBAds::RewardVideoId());
    ads::AdCallbacks& c = rewardedVideoAd->callbacks;
    c.didLoad = [this] {
        isLoaded = true;
        didClose = false;
        engine::Log::Info("RewardedVideo ad loaded.");
    };
    c.didFailWithError = [](const std::string& error) {
        engine::Log::Info("RewardedVideo ad failed to load with error: " + error);
    };
    c.willLogImpression = [] { engine::Log::Info("RewardedVideo ad logged impression."); };
    c.didClick = [] { engine::Log::Info("RewardedVideo ad clicked."); };
    c.didSucceed = [] { engine::Log::Info("Rewarded video ad validated by server"); };
    c.didFail = [] { engine::Log::Info("Rewarded video ad not validated, or no response from server"); };
    c.didClose = [this] { OnClosed(); };
    c.activityDestroyed = [this] {
        if (!didClose) engine::Log::Info("Rewarded video activity destroyed without being closed first.");
    };
    rewardedVideoAd->Load();
}

bool RewardedVideoAdScene::RequestVideo(const std::string& tag) {
    engine::StoredSettings::SetString(kTagKey, tag);
    return ShowRewardedVideo();
}

bool RewardedVideoAdScene::ShowRewardedVideo() {
    if (!isLoaded || !rewardedVideoAd) {
        Core::Reg::PlatformAPI().ShowToast(kNotReadyNotice);
        LoadRewardedVideo();
        return false;
    }
    isLoaded = false;
    // Saved only if nothing is held yet, so a second show cannot record the stopped 0 as the pace
    // to return to.
    if (!timeScaleBeforeVideo_) timeScaleBeforeVideo_ = engine::Time::timeScale();
    engine::Time::timeScale(0);
    rewardedVideoAd->Show();
    return true;
}

void RewardedVideoAdScene::OnClosed() {
    engine::Log::Info("Rewarded video ad did close.");
    if (timeScaleBeforeVideo_) engine::Time::timeScale(*timeScaleBeforeVideo_);
    timeScaleBeforeVideo_.reset();
    // The reward goes to the screen the stored tag names, once: the tag is cleared before granting.
    const std::string tag = engine::StoredSettings::GetString(kTagKey, "");
    engine::StoredSettings::DeleteKey(kTagKey);
    auto found = Rewards().find(tag);
    if (found == Rewards().end()) {
        if (!tag.empty()) engine::Log::Warn("rewarded video closed with tag \"" + tag + "\": no reward");
    } else if (!found->second.screen) {
        engine::Log::Warn("rewarded video for \"" + tag + "\" closed after its screen went; no reward");
        Rewards().erase(found);
    } else {
        // Copied out because the grant may call SetReward for the same tag, which would replace
        // the stored function while it runs.
        std::function<void()> grant = found->second.grant;
        grant();
    }
    // Set before loading, since didLoad of the next ad resets it.
    didClose = true;
    LoadRewardedVideo();  // disposes the ad that just closed and asks for the next
}
