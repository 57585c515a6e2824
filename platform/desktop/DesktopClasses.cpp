#include "platform/desktop/DesktopClasses.h"

#include <map>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/desktop/DesktopAdBridge.h"
#include "platform/desktop/DesktopClass.h"
#include "platform/desktop/DesktopStandIn.h"
#include "platform/desktop/DesktopStore.h"

namespace desktop {

namespace {

using engine::JavaArgs;
using Methods = std::map<std::string, Method, std::less<>>;
using State = std::shared_ptr<DesktopState>;

// Answer has no plain string alternative; a text has to travel as an optional, which is the
// alternative CallStaticString looks for.
Answer Text(std::string text) {
    return std::optional<std::string>(std::move(text));
}
// A null text is still a text answer. Answer{} would hold no value of any type and make
// CallStaticString log a mismatch.
Answer NullText() {
    return std::optional<std::string>();
}
// For methods called without a result. A call that does expect a value gets that type's empty
// value and a logged warning.
Method Nothing() {
    return [](const JavaArgs&) { return Answer{}; };
}
// The argument's type decides which call the method can serve: Constant(false) answers
// CallStaticBool but not CallStaticInt. A ready-made Answer, as from Text or NullText, is passed
// through unchanged.
template <class T>
Method Constant(T value) {
    return [value](const JavaArgs&) { return Answer{value}; };
}
// What the phone would show or open, told in the log instead.
Method Tell(std::string what) {
    return [what](const JavaArgs&) {
        engine::Log::Info("desktop platform: " + what);
        return Answer{};
    };
}
// A report with text arguments, written as one analytics line with these field names.
Method Report(State state, std::string call, std::vector<std::string> names) {
    // The state, call name and field names are captured by value, because the method runs after
    // the builder has returned.
    return [state, call, names](const JavaArgs& args) {
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        // The field names set the length: a missing or non-text argument is written as an empty
        // text, and extra arguments are dropped. sendEvents called with just "ui" and "tap" gives
        // category "ui", action "tap" and an empty label.
        for (size_t i = 0; i < names.size(); ++i)
            fields[names[i]] = TextArg(args, i);
        state->analytics.Append(call, fields);
        return Answer{};
    };
}

std::unique_ptr<engine::JavaClass> Activity(const State& s) {
    // The builders' methods read s->config when they are called, not when the table is built, so
    // values changed by this reload also show in classes built earlier.
    s->ReloadConfig();  // the activity is resolved first, so every class answers from the fresh file
    return std::make_unique<DesktopClass>(
        "TesselPlayerActivity",
        Methods{
            {"hideAndroidSplash", Nothing()},
            {"getUserKeyword", Constant(Text(""))},
            {"getVersionName", [](const JavaArgs&) { return Text(engine::Application::version()); }},
            {"showToast",
             [](const JavaArgs& a) {
                 if (engine::World::Exists()) DesktopStandIn::Get().ShowNotice(TextArg(a, 0));
                 return Answer{};
             }},
            {"performHapticFeedback", Nothing()},
            {"getSkuPrice", [s](const JavaArgs& a) { return Answer{StorePrice(*s, TextArg(a, 0))}; }},
            {"buyCredits",
             [s](const JavaArgs& a) {
                 StartPurchase(*s, TextArg(a, 0));
                 return Answer{};
             }},
            {"getRemoveAdsUnlocked", [s](const JavaArgs&) { return Answer{s->config.removeAdsUnlocked}; }},
            {"getViewConfig", Constant(NullText())},
            {"shareApp", Tell("sharing the game opens the phone's share sheet")},
            {"sendFeedback", Tell("feedback opens the phone's mail app")},
            {"rateUs", Tell("rating opens the store page")},
            {"getLaunchURLString", Constant(NullText())},
            {"syncTimestamp", Nothing()},
            // The layer's own text transformations; the desktop keeps texts as they are.
            {"EUD", [](const JavaArgs& a) { return Text(TextArg(a, 0)); }},
            {"EUDD", [](const JavaArgs& a) { return Text(TextArg(a, 0)); }},
            {"isUserBehaviorLogEnable", Constant(false)},
            {"logEvent", Report(s, "logEvent", {"name", "valueToSum", "params"})},
            {"purchaseSuccess", Report(s, "purchaseSuccess", {"valueToSum"})},
            {"isFromDailyChallengeNotify",
             [s](const JavaArgs&) { return Answer{s->config.fromDailyChallengeNotify}; }},
            {"isFromMissionNotify", [s](const JavaArgs&) { return Answer{s->config.fromMissionNotify}; }},
            {"isFromInstantWakeNotify",
             [s](const JavaArgs&) { return Answer{s->config.fromInstantWakeNotify}; }},
            {"isLevelFinish", [s](const JavaArgs&) { return Answer{s->levelFinish}; }},
            {"qureyUserGroup",
             [s](const JavaArgs& a) {
                 // Report would not do here: it reads texts, so these three numbers would be
                 // written as empty strings.
                 s->analytics.Append(
                     "qureyUserGroup",
                     {{"level", IntArg(a, 0)}, {"error", IntArg(a, 1)}, {"hint", IntArg(a, 2)}});
                 return Answer{};
             }},
        });
}

// These answers are fixed, so this builder takes no state.
std::unique_ptr<engine::JavaClass> Utility() {
    return std::make_unique<DesktopClass>("util.Utility", Methods{
                                                              {"getHttpHeader", Constant(Text(""))},
                                                              {"isAppInstalled", Constant(false)},
                                                              {"openInMarket", Constant(false)},
                                                          });
}

// Both methods write the same three fields; the call name in each line tells them apart.
std::unique_ptr<engine::JavaClass> Analytics(const State& s) {
    return std::make_unique<DesktopClass>(
        "analytics.AnalyticsHelper",
        Methods{
            {"sendEvents", Report(s, "sendEvents", {"category", "action", "label"})},
            {"sendRealTimeEvents", Report(s, "sendRealTimeEvents", {"category", "action", "label"})},
        });
}

std::unique_ptr<engine::JavaClass> FirebaseAnalytics(const State& s) {
    return std::make_unique<DesktopClass>("analytics.FirebaseAnalyticsHelper",
                                          Methods{{"sendEvent", Report(s, "sendEvent", {"name", "params"})}});
}

// The notification manager keeps its switch and the game's last records; the desktop sends no
// notifications, so the records are only kept.
std::unique_ptr<engine::JavaClass> Notifications(const State& s) {
    // Several entries share this empty method. It stores nothing, but being in the table keeps
    // these calls from being logged as unknown methods.
    auto record = [](const JavaArgs&) { return Answer{}; };
    return std::make_unique<DesktopClass>(
        "notification.UserNotificationManager",
        Methods{
            {"isNotificationOn", [s](const JavaArgs&) { return Answer{s->notificationsOn}; }},
            {"setIsNotificationOn",
             [s](const JavaArgs& a) {
                 // IntArg reads a bool as 1 or 0, so the switch can be set with either type; a
                 // missing argument turns it off.
                 s->notificationsOn = IntArg(a, 0) != 0;
                 // Set on each call, even when the value stays the same, so it records that the
                 // game has set the switch, not that the switch changed.
                 s->notificationsSwitched = true;
                 return Answer{};
             }},
            {"isFromNotification", [s](const JavaArgs&) { return Answer{s->config.launchFromNotification}; }},
            {"recordCurrentStatus", record},
            {"recordMaxPassedLevel", record},
            {"recordMissionProgress", record},
            {"recordMissionFuncEnable", record},
            {"recordLevelFinish",
             [s](const JavaArgs& a) {
                 // Read back through another class: the activity's isLevelFinish answers with this
                 // flag from the shared state.
                 s->levelFinish = IntArg(a, 0) != 0;
                 return Answer{};
             }},
            {"updateCoinValue", record},
        });
}

// A configured value, read when it is asked for.
template <class T>
Method Configured(const State& s, T DesktopConfig::*member) {
    // The member's type picks the Answer alternative, so it has to match the call: the int32_t
    // members serve CallStaticInt, the bool CallStaticBool and the double avgUsedPropRatio
    // CallStaticDouble.
    return [s, member](const JavaArgs&) { return Answer{s->config.*member}; };
}

std::unique_ptr<engine::JavaClass> RemoteConfig(const State& s) {
    return std::make_unique<DesktopClass>(
        "config.RemoteConfigHelper",
        Methods{
            {"isKeyEnable",
             [s](const JavaArgs& a) {
                 auto found = s->config.features.find(TextArg(a, 0));
                 // An absent key and a key set to false both answer false. The end test has to
                 // come first, since an end iterator must not be dereferenced.
                 return Answer{found != s->config.features.end() && found->second};
             }},
            {"getValueByKey",
             [s](const JavaArgs& a) {
                 auto found = s->config.values.find(TextArg(a, 0));
                 // An absent key answers 0. Both branches are int32_t, so the Answer holds the
                 // type that CallStaticInt expects.
                 return Answer{found == s->config.values.end() ? int32_t{0} : found->second};
             }},
            {"getAdTestType", Configured(s, &DesktopConfig::adTestType)},
            {"getAdLimitCount", Configured(s, &DesktopConfig::adLimitCount)},
            {"getAdLimitTime", Configured(s, &DesktopConfig::adLimitTime)},
            {"getIapGuideTestType", Configured(s, &DesktopConfig::iapGuideTestType)},
            {"getPurchasedGuideTestType", Configured(s, &DesktopConfig::purchasedGuideTestType)},
            {"getLevelConfig", [s](const JavaArgs&) { return Text(s->config.levelConfig); }},
            {"getAdChestTestType", Configured(s, &DesktopConfig::adChestTestType)},
            {"isLvDfItfFucEnable", Configured(s, &DesktopConfig::levelDiffInterference)},
            {"getAvgUsedPropRatio", Configured(s, &DesktopConfig::avgUsedPropRatio)},
        });
}

// Both values go out as text; testConfig is already JSON text once the configuration has been
// read, so nothing is converted here.
std::unique_ptr<engine::JavaClass> TestingConfig(const State& s) {
    return std::make_unique<DesktopClass>(
        "tesselInterface.TestingConfig",
        Methods{
            {"getConfig", [s](const JavaArgs&) { return Text(s->config.testConfig); }},
            {"getTestGroup", [s](const JavaArgs&) { return Text(s->config.testGroup); }},
        });
}

}  // namespace

// Each call builds a new object, so anything that must survive a second request for the same name
// belongs in the shared state; the ad bridge gets no state and keeps its placements per object.
// Names are compared exactly, including case.
std::unique_ptr<engine::JavaClass> MakeDesktopClass(std::string_view shortName, const State& state) {
    if (shortName == "TesselPlayerActivity") return Activity(state);
    if (shortName == "util.Utility") return Utility();
    if (shortName == "analytics.AnalyticsHelper") return Analytics(state);
    if (shortName == "analytics.FirebaseAnalyticsHelper") return FirebaseAnalytics(state);
    if (shortName == "notification.UserNotificationManager") return Notifications(state);
    if (shortName == "config.RemoteConfigHelper") return RemoteConfig(state);
    if (shortName == "adbridge.TesselAdBridge") return MakeDesktopAdBridge();
    // Resolved by the game, never called.
    if (shortName == "notification.NotificationUtil" || shortName == "task.QueryConfigTask")
        return std::make_unique<DesktopClass>(std::string(shortName), Methods{});
    if (shortName == "tesselInterface.TestingConfig") return TestingConfig(state);
    // An unknown name gives no class at all, unlike the two names with an empty table above, which
    // resolve and log a warning if a method is called on them.
    return nullptr;
}

}  // namespace desktop
