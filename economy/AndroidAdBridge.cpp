/*
 * Carries ad traffic both ways between the game and the Java bridge class. Incoming messages enter
 * at OnMessage, which picks the handler by name; the ad events then go through Run to the action
 * registered for their view id, while the two video messages change the time scale. Outgoing calls
 * go through Guarded, and do nothing or give an empty answer when there is no Java class.
 */
#include "economy/AndroidAdBridge.h"

#include <charconv>
#include <utility>

#include "economy/AppRewardAd.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/GuardedCall.h"
#include "platform/MessageTargets.h"
#include "platform/Reg.h"

AndroidAdBridge& AndroidAdBridge::Get() {
    if (AndroidAdBridge* live = Instance()) return *live;
    engine::GameObject* object = engine::GameObject::Create(std::string(MessageTargets::kAdBridge));
    // Keeps the object across scene loads, so messages addressed to it by name still find it.
    engine::DontDestroyOnLoad(object);
    return *object->AddComponent<AndroidAdBridge>();
}

void AndroidAdBridge::Awake() {
    if (AndroidAdBridge* live = Instance(); live && live != this) {
        engine::Destroy(gameObject());
        return;
    }
    MonoSingleton<AndroidAdBridge>::Awake();
    // When this is false, adBridgeClass stays null and each outgoing call returns early.
    if (engine::AndroidInterop::RunsOnAndroid()) {
        // The app's own package; on the phone and on the desktop stand-in it is the game's package.
        adBridgeClass =
            engine::AndroidInterop::MakeClass(Core::Reg::GetJavaClassName("adbridge.TesselAdBridge"));
    }
    // This has to come after the class is made: setup asks for both videos at once, and LoadAd
    // silently does nothing while adBridgeClass is null.
    AppRewardAd::setup(*this);
}

std::optional<int32_t> AndroidAdBridge::ParseViewId(std::string_view text) {
    int32_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be the number: "3" gives 3, while "3x", " 3", "+3", an empty text and a
    // number too big for 32 bits give nullopt.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return id;
}

void AndroidAdBridge::Run(const std::map<int32_t, Action>& actions, std::string_view viewIdString) {
    const std::optional<int32_t> id = ParseViewId(viewIdString);
    if (!id) {
        engine::Log::Warn("ad bridge message with view id \"" + std::string(viewIdString) + "\" ignored");
        return;
    }
    auto found = actions.find(*id);
    // An empty action is skipped too, because calling an empty std::function throws.
    if (found == actions.end() || !found->second) return;
    Action action = found->second;  // the action may replace its own entry
    action();
}

void AndroidAdBridge::OnVideoShown() {
    // Only the first of several shown messages records the pace. A second one would otherwise
    // record the 0 set below, and closing would leave the game stopped.
    if (!timeScaleBeforeVideo_) timeScaleBeforeVideo_ = engine::Time::timeScale();
    engine::Time::timeScale(0);
}

void AndroidAdBridge::OnVideoClosed() {
    // A close with no shown message before it sets normal speed, 1. The reset lets the next video
    // record its own pace.
    engine::Time::timeScale(timeScaleBeforeVideo_.value_or(1.0f));
    timeScaleBeforeVideo_.reset();
}

void AndroidAdBridge::OnMessage(std::string_view method, std::string_view argument) {
    // Names must match exactly, case included. The argument is the view id, which the two video
    // messages do not use.
    if (method == "OnAdLoaded")
        OnAdLoaded(argument);
    else if (method == "OnAdRewarded")
        OnAdRewarded(argument);
    else if (method == "OnAdClicked")
        OnAdClicked(argument);
    else if (method == "OnAdClosed")
        OnAdClosed(argument);
    else if (method == "OnAdFailure")
        OnAdFailure(argument);
    else if (method == "OnVideoShown")
        OnVideoShown();
    else if (method == "OnVideoClosed")
        OnVideoClosed();
    else
        engine::Log::Warn("AndroidAdBridge takes no message " + std::string(method));
}

namespace {
// Puts the same "ad bridge" label on each call, so callers give only the Java method's name, a
// fallback and the call itself.
template <class R, class Call>
R Guarded(std::string_view method, R fallback, Call&& call) {
    return platform::GuardedCall<R>("ad bridge", method, std::move(fallback), std::forward<Call>(call));
}
}  // namespace

void AndroidAdBridge::LoadAd(int32_t viewId) {
    if (!adBridgeClass) return;
    // The bool is only there to give Guarded a result type. It is dropped, so the caller does not
    // learn whether the call went through.
    Guarded<bool>("loadAd", false, [&] {
        adBridgeClass->CallStatic("loadAd", {viewId});
        return true;
    });
}

void AndroidAdBridge::ShowAd(int32_t viewId) {
    if (!adBridgeClass) return;
    Guarded<bool>("showAd", false, [&] {
        adBridgeClass->CallStatic("showAd", {viewId});
        return true;
    });
}

bool AndroidAdBridge::Bool(std::string_view method, int32_t viewId) {
    // With no Java class, the answer to each of the three queries below is false.
    if (!adBridgeClass) return false;
    return Guarded<bool>(method, false, [&] { return adBridgeClass->CallStaticBool(method, {viewId}); });
}

bool AndroidAdBridge::IsAdLoaded(int32_t viewId) {
    return Bool("isAdLoaded", viewId);
}
bool AndroidAdBridge::IsAdLoadedWhenShow(int32_t viewId) {
    return Bool("isAdLoadedWhenShow", viewId);
}
bool AndroidAdBridge::IsLoadAdOnVideoClose(int32_t viewId) {
    return Bool("isLoadAdOnVideoClose", viewId);
}

std::optional<std::string> AndroidAdBridge::GetTransferFlowAds() {
    if (!adBridgeClass) return std::nullopt;
    // The optional keeps a missing answer apart from an empty text.
    return Guarded<std::optional<std::string>>("getTransferFlowAds", std::nullopt, [&] {
        return adBridgeClass->CallStaticString("getTransferFlowAds", {});
    });
}
