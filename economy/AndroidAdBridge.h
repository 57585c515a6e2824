#pragma once
// The game's end of the Android layer's ad bridge: one persistent object, "AndroidAdBridge", that the
// layer's ad messages are addressed to, and the calls into the layer's bridge class by view id. Each
// event has a map from view id to the action the placement of that id registered; a message for an
// id without an action, or whose id is not a decimal number, is ignored (the second logged).
// While the layer's video plays, game time stops; it resumes at the pace it had before.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/AndroidInterop.h"
#include "engine/Messages.h"

class AndroidAdBridge : public MonoSingleton<AndroidAdBridge>, public engine::MessageReceiver {
  public:
    using Action = std::function<void()>;

    // The live bridge, made on its persistent object (with its placements) when there is none yet.
    static AndroidAdBridge& Get();

    void LoadAd(int32_t viewId);
    void ShowAd(int32_t viewId);
    bool IsAdLoaded(int32_t viewId);
    bool IsAdLoadedWhenShow(int32_t viewId);
    bool IsLoadAdOnVideoClose(int32_t viewId);
    std::optional<std::string> GetTransferFlowAds();

    void RegisterAdLoaded(int32_t viewId, Action action) { adLoadedActions[viewId] = std::move(action); }
    void RegisterAdRewarded(int32_t viewId, Action action) { adRewardedActions[viewId] = std::move(action); }
    void RegisterAdClicked(int32_t viewId, Action action) { adClickedActions[viewId] = std::move(action); }
    void RegisterAdClosed(int32_t viewId, Action action) { adClosedActions[viewId] = std::move(action); }
    void RegisterAdFailure(int32_t viewId, Action action) { adFailureActions[viewId] = std::move(action); }

    void OnAdLoaded(std::string_view viewIdString) { Run(adLoadedActions, viewIdString); }
    void OnAdRewarded(std::string_view viewIdString) { Run(adRewardedActions, viewIdString); }
    void OnAdClicked(std::string_view viewIdString) { Run(adClickedActions, viewIdString); }
    void OnAdClosed(std::string_view viewIdString) { Run(adClosedActions, viewIdString); }
    void OnAdFailure(std::string_view viewIdString) { Run(adFailureActions, viewIdString); }
    void OnVideoShown();
    void OnVideoClosed();

    void OnMessage(std::string_view method, std::string_view argument) override;

    std::map<int32_t, Action> adLoadedActions, adRewardedActions, adClickedActions, adClosedActions,
        adFailureActions;

    // The decimal view id of a message; nullopt for anything else.
    static std::optional<int32_t> ParseViewId(std::string_view text);

  protected:
    void Awake() override;

  private:
    void Run(const std::map<int32_t, Action>& actions, std::string_view viewIdString);
    bool Bool(std::string_view method, int32_t viewId);

    std::unique_ptr<engine::JavaClass> adBridgeClass;
    std::optional<float> timeScaleBeforeVideo_;
};
