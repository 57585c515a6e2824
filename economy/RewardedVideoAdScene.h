#pragma once
// The rewarded video that the game's screens reward, shown through the ad SDK. One video serves every
// screen: the asking screen registers what its reward does under a tag, and RequestVideo stores the
// tag under "Coin" before the video is asked for. When the video closes, the stored tag picks the
// reward, which is granted once (the tag is then cleared); a screen that has gone in the meantime
// gets nothing, and nothing breaks. Game time stops while the video plays and resumes at the pace it
// had. After every close the next video is loaded, so the following request finds one ready; a
// request with no video ready shows a notice and starts a load.
//
// One per process, on a persistent object; a replaced ad is disposed and its late callbacks ignored.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/AdSdk.h"

class RewardedVideoAdScene : public MonoSingleton<RewardedVideoAdScene> {
  public:
    static RewardedVideoAdScene& Get();

    std::unique_ptr<ads::Ad> rewardedVideoAd;
    bool isLoaded = false;
    bool didClose = false;

    // What a tag's reward does, granted only while `screen` is alive ("LoseOne", "Purchase",
    // "coinNotEnough"). A screen registers when it opens; a later registration replaces it.
    static void SetReward(const std::string& tag, engine::Ref<engine::Component> screen,
                          std::function<void()> grant);
    // Stores the tag, then asks for the video. False when none was ready (a notice says so).
    bool RequestVideo(const std::string& tag);

    bool ShowRewardedVideo();
    void LoadRewardedVideo();

    static constexpr const char* kNotReadyNotice = "The video is not ready yet. Try again in a moment.";

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Reward {
        engine::Ref<engine::Component> screen;
        std::function<void()> grant;
    };
    static std::map<std::string, Reward>& Rewards();
    void OnClosed();

    std::optional<float> timeScaleBeforeVideo_;
    std::unique_ptr<ads::Ad> retired_;  // the replaced ad, disposed, kept until its callback has returned
};
