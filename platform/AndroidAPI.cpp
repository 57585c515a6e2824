/*
 * Turns platform operations into guarded static calls on Java classes, with a fallback beside each
 * call that returns something. Initialize fills the handles in Handle order; after that an
 * operation builds a short-lived Call through ON or ON_ANDROID, which looks up the class, decides
 * whether the call may go out and passes it to GuardedCall, where anything thrown is logged. Until
 * Initialize has run, a handle is null and its operations answer with fallbacks; the
 * remote-configuration handle is the exception, since another instance may already have set it.
 */
#include "platform/AndroidAPI.h"

#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/GuardedCall.h"
#include "platform/Reg.h"

using engine::JavaArgs;
using engine::JavaClass;
using H = AndroidAPI::Handle;

namespace {
// Indexed by the numeric value of Handle, so the order must match the enum: remoteConfigHelper is
// 5 and finds "config.RemoteConfigHelper". Initialize puts the package name and a dot in front of
// each entry.
constexpr const char* kShortNames[AndroidAPI::kHandleCount] = {
    "TesselPlayerActivity",
    "util.Utility",
    "analytics.AnalyticsHelper",
    "analytics.FirebaseAnalyticsHelper",
    "notification.UserNotificationManager",
    "config.RemoteConfigHelper",
    "adbridge.TesselAdBridge",
    "notification.NotificationUtil",
    "task.QueryConfigTask",
    "tesselInterface.TestingConfig",
};

// Flags go to the notification manager class as the int32_t 1 or 0, not as a bool.
int32_t ZeroOne(bool on) {
    return on ? 1 : 0;
}
}  // namespace

const char* AndroidAPI::ShortClassName(Handle handle) {
    return kShortNames[static_cast<size_t>(handle)];
}

// The remote-configuration class lives in the shared static member, so its slot in handles_ stays
// null and has to be bypassed here. The caller does not own the returned pointer, and a later
// Initialize that replaces the class ends its life.
JavaClass* AndroidAPI::Class(Handle handle) const {
    if (handle == H::remoteConfigHelper) return remoteConfig_.get();
    return handles_[static_cast<size_t>(handle)].get();
}

bool AndroidAPI::IsResolved(Handle handle) const {
    return Class(handle) != nullptr;
}

// Resolves the classes in order and stops at the first failure. If index 4 fails on a first run, 0
// to 3 are usable, while 4 and 6 to 9 stay null and their operations use fallbacks. Running it
// again replaces the handles that resolve.
void AndroidAPI::Initialize() {
    engine::Application::targetFrameRate(60);
    for (size_t i = 0; i < kHandleCount; ++i) {
        std::unique_ptr<JavaClass> cls;
        try {
            // A throw leaves cls null, so it is logged with the class name and then ends the loop
            // just as a null result does.
            cls = engine::AndroidInterop::MakeClass(Core::Reg::GetJavaClassName(kShortNames[i]));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("platform class ") + kShortNames[i] + " failed: " + e.what());
        }
        if (!cls) {
            // Handles resolved before this one stay; later ones keep what they had.
            engine::Log::Info("API initialize failed!");
            return;
        }
        // Moving into the shared_ptr hands ownership to the static member, so every AndroidAPI
        // object sees the new class.
        if (static_cast<H>(i) == H::remoteConfigHelper)
            remoteConfig_ = std::move(cls);
        else
            handles_[i] = std::move(cls);
    }
}

namespace {
template <class R, class Call>
R Guarded(std::string_view method, R fallback, Call&& call) {
    return platform::GuardedCall<R>("platform", method, std::move(fallback), std::forward<Call>(call));
}

// One call of the table: made when the class is resolved (and, when androidOnly, on Android);
// otherwise the fallback.
struct Call {
    // Not owned, and null when the class is unresolved, so each method tests allowed before
    // touching it.
    JavaClass* cls;
    bool allowed;

    // GuardedCall has to return a value, so the lambda returns a bool that is then dropped. A
    // failed call is logged, but the caller is not told.
    void None(std::string_view method, const JavaArgs& args = {}) const {
        if (!allowed) return;
        Guarded<bool>(method, false, [&] {
            cls->CallStatic(method, args);
            return true;
        });
    }
    OptionalText Text(std::string_view method, OptionalText fallback, const JavaArgs& args = {}) const {
        if (!allowed) return fallback;
        return Guarded<OptionalText>(method, fallback, [&] { return cls->CallStaticString(method, args); });
    }
    bool Bool(std::string_view method, bool fallback, const JavaArgs& args = {}) const {
        if (!allowed) return fallback;
        return Guarded<bool>(method, fallback, [&] { return cls->CallStaticBool(method, args); });
    }
    int32_t Int(std::string_view method, int32_t fallback, const JavaArgs& args = {}) const {
        if (!allowed) return fallback;
        return Guarded<int32_t>(method, fallback, [&] { return cls->CallStaticInt(method, args); });
    }
    double Double(std::string_view method, double fallback, const JavaArgs& args = {}) const {
        if (!allowed) return fallback;
        return Guarded<double>(method, fallback, [&] { return cls->CallStaticDouble(method, args); });
    }
};
}  // namespace

// Both macros use the private member Class, so they work only inside AndroidAPI member functions.
// The lookup runs on each use, so an operation sees the handle as it is at that moment.
#define ON(handle) (Call{Class(handle), Class(handle) != nullptr})
#define ON_ANDROID(handle) \
    (Call{Class(handle), Class(handle) != nullptr && engine::AndroidInterop::RunsOnAndroid()})

void AndroidAPI::HidePlatformSplash() {
    ON(H::activityClass).None("hideAndroidSplash");
}
OptionalText AndroidAPI::GetHttpHeader() {
    return ON(H::androidUtility).Text("getHttpHeader", std::nullopt);
}
// The fallback is empty text, where GetHttpHeader and GetSkuPrice use nullopt, so a caller cannot
// tell an unreachable layer from an empty keyword.
OptionalText AndroidAPI::GetReferKeyword() {
    return ON(H::activityClass).Text("getUserKeyword", "");
}
// The engine's own version is the fallback. It is read on every call, since arguments are
// evaluated before Text runs.
OptionalText AndroidAPI::GetVersionName() {
    return ON(H::activityClass).Text("getVersionName", engine::Application::version());
}
void AndroidAPI::ShowToast(const std::string& message) {
    ON(H::activityClass).None("showToast", {message});
}
void AndroidAPI::PerformHapticFeedback() {
    ON(H::activityClass).None("performHapticFeedback");
}
OptionalText AndroidAPI::GetSkuPrice(const std::string& sku) {
    return ON(H::activityClass).Text("getSkuPrice", std::nullopt, {sku});
}
// The second argument is the text "0", not a number. Nothing is returned, so a caller cannot learn
// from this call whether the purchase went through.
void AndroidAPI::MakePurchase(const std::string& sku) {
    ON(H::activityClass).None("buyCredits", {sku, std::string("0")});
}
bool AndroidAPI::IsAdFreeUser() {
    return ON(H::activityClass).Bool("getRemoveAdsUnlocked", false);
}
OptionalText AndroidAPI::GetViewConfig(int32_t viewId) {
    return ON(H::activityClass).Text("getViewConfig", std::nullopt, {viewId});
}
void AndroidAPI::ShareGame() {
    ON(H::activityClass).None("shareApp");
}
void AndroidAPI::ContactUs() {
    ON(H::activityClass).None("sendFeedback");
}
void AndroidAPI::RateUs() {
    ON(H::activityClass).None("rateUs");
}
bool AndroidAPI::IsAppInstalled(const std::string& id) {
    return ON(H::androidUtility).Bool("isAppInstalled", false, {id});
}
bool AndroidAPI::OpenInMarket(const std::string& id) {
    return ON(H::androidUtility).Bool("openInMarket", false, {id});
}
OptionalText AndroidAPI::GetLaunchUrlString() {
    return ON(H::activityClass).Text("getLaunchURLString", std::nullopt);
}
// No Java call is made and the flag is ignored: the answer is empty text when the activity class
// is resolved and nullopt when it is not.
OptionalText AndroidAPI::GetConfigString(bool) {
    return IsResolved(H::activityClass) ? OptionalText("") : std::nullopt;
}
void AndroidAPI::PrintLog(const std::string& msg) {
    ON(H::adBridgeClass).None("logMsg", {msg});
}
void AndroidAPI::SyncTime() {
    ON(H::activityClass).None("syncTimestamp");
}
OptionalText AndroidAPI::eud(const std::string& str) {
    return ON(H::activityClass).Text("EUD", std::nullopt, {str});
}
OptionalText AndroidAPI::eudd(const std::string& str) {
    return ON(H::activityClass).Text("EUDD", std::nullopt, {str});
}
void AndroidAPI::ReportEvent(const std::string& category, const PlatformValue& action,
                             const PlatformValue& label) {
    ON(H::analyticsHelperClass).None("sendEvents", {category, action.text(), label.text()});
}
void AndroidAPI::ReportRealTimeEvent(const std::string& category, const PlatformValue& action,
                                     const std::string& label) {
    ON(H::analyticsHelperClass).None("sendRealTimeEvents", {category, action.text(), label});
}
bool AndroidAPI::IsUserBehaviorLogEnable() {
    return ON(H::activityClass).Bool("isUserBehaviorLogEnable", false);
}
void AndroidAPI::ReportEventByFireBase(const std::string& eventName, const std::string& paramsJson) {
    ON(H::firebaseAnalyticsHelperClass).None("sendEvent", {eventName, paramsJson});
}
void AndroidAPI::RecordFbAppEvent(const std::string& name) {
    ON(H::activityClass).None("logEvent", {name});
}
void AndroidAPI::RecordFbAppEvent(const std::string& name, const std::string& valueToSum,
                                  const std::string& params) {
    ON(H::activityClass).None("logEvent", {name, valueToSum, params});
}
void AndroidAPI::RecordPurchaseSuccess(const std::string& valueToSum) {
    ON(H::activityClass).None("purchaseSuccess", {valueToSum});
}
bool AndroidAPI::IsFucEnableByRemoteKey(const std::string& key) {
    return ON_ANDROID(H::remoteConfigHelper).Bool("isKeyEnable", false, {key});
}
// The caller's defaultValue comes back when the class is unresolved, the game is not on Android or
// the call throws. It is not sent to the Java side, which gets only the key.
int32_t AndroidAPI::GetValueByRemoteKey(const std::string& key, int32_t defaultValue) {
    return ON_ANDROID(H::remoteConfigHelper).Int("getValueByKey", defaultValue, {key});
}
// Unlike the other yes-or-no questions here, this one falls back to true, so without the platform
// layer notifications count as on.
bool AndroidAPI::IsNotificationOn() {
    return ON(H::userNotificationManagerClass).Bool("isNotificationOn", true);
}
void AndroidAPI::SetIsNotificationOn(bool isOn) {
    ON(H::userNotificationManagerClass).None("setIsNotificationOn", {ZeroOne(isOn)});
}
bool AndroidAPI::IsLaunchFromNotification() {
    return ON(H::userNotificationManagerClass).Bool("isFromNotification", false);
}
void AndroidAPI::RecordCurrentStatus(int32_t level, int32_t chest, int32_t chestStat) {
    ON(H::userNotificationManagerClass).None("recordCurrentStatus", {level, chest, chestStat});
}
void AndroidAPI::RecordMaxPassedLevel(int32_t level) {
    ON(H::userNotificationManagerClass).None("recordMaxPassedLevel", {level});
}
void AndroidAPI::RecordMissionProgress(int32_t id, int32_t progress, int32_t goal) {
    ON(H::userNotificationManagerClass).None("recordMissionProgress", {id, progress, goal});
}
bool AndroidAPI::IsFromDailyChallengeNotify() {
    return ON(H::activityClass).Bool("isFromDailyChallengeNotify", false);
}
bool AndroidAPI::IsFromMissionNotify() {
    return ON(H::activityClass).Bool("isFromMissionNotify", false);
}
bool AndroidAPI::IsFromInstantWakeNotify() {
    return ON(H::activityClass).Bool("isFromInstantWakeNotify", false);
}
void AndroidAPI::RecordMissionFuncEnable(bool isEnable) {
    ON(H::userNotificationManagerClass).None("recordMissionFuncEnable", {ZeroOne(isEnable)});
}
bool AndroidAPI::IsLevelFinish() {
    return ON(H::activityClass).Bool("isLevelFinish", false);
}
void AndroidAPI::RecordLevelFinish(bool isLevelFinish) {
    ON(H::userNotificationManagerClass).None("recordLevelFinish", {ZeroOne(isLevelFinish)});
}
void AndroidAPI::UpdateCoinValue(int32_t coin) {
    ON(H::userNotificationManagerClass).None("updateCoinValue", {coin});
}
int32_t AndroidAPI::GetAdLimitTestType() {
    return ON_ANDROID(H::remoteConfigHelper).Int("getAdTestType", 1);
}
int32_t AndroidAPI::GetAdLimitCount() {
    return ON_ANDROID(H::remoteConfigHelper).Int("getAdLimitCount", 10);
}
int32_t AndroidAPI::GetAdLimitTime() {
    return ON_ANDROID(H::remoteConfigHelper).Int("getAdLimitTime", 14400);
}
int32_t AndroidAPI::GetIAPGuideTestType() {
    return ON_ANDROID(H::remoteConfigHelper).Int("getIapGuideTestType", 1);
}
int32_t AndroidAPI::GetPurchasedGuideTestType() {
    return ON_ANDROID(H::remoteConfigHelper).Int("getPurchasedGuideTestType", 1);
}
// value_or turns a null text into "", so callers get a plain string and only have to test for
// empty.
std::string AndroidAPI::GetLevelConfig() {
    return ON_ANDROID(H::remoteConfigHelper).Text("getLevelConfig", "").value_or("");
}
int32_t AndroidAPI::GetAdChestTestType() {
    return ON_ANDROID(H::remoteConfigHelper).Int("getAdChestTestType", 1);
}
bool AndroidAPI::IsLevelDiffInterferenceFucEnable() {
    return ON_ANDROID(H::remoteConfigHelper).Bool("isLvDfItfFucEnable", false);
}
double AndroidAPI::GetAvgUsedPropRatio() {
    return ON_ANDROID(H::remoteConfigHelper).Double("getAvgUsedPropRatio", 0.4);
}
std::string AndroidAPI::GetTestConfig() {
    return ON_ANDROID(H::testingConfig).Text("getConfig", "").value_or("");
}
std::string AndroidAPI::GetTestGroup() {
    return ON_ANDROID(H::testingConfig).Text("getTestGroup", "").value_or("");
}
// Needs Android as well as a resolved handle, although the other operations on the activity class
// need only the handle.
void AndroidAPI::QureyUserGroup(int32_t level, int32_t error, int32_t hint) {
    ON_ANDROID(H::activityClass).None("qureyUserGroup", {level, error, hint});
}

#undef ON
#undef ON_ANDROID
