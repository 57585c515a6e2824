// The registry and the platform service off Android: names, fallbacks, and no call reaching a class
// that was never resolved.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/AndroidInterop.h"
#include "engine/Application.h"
#include "platform/AndroidAPI.h"
#include "platform/Reg.h"

namespace {
// A stand-in Android layer that records the calls it receives and answers from a table.
struct Recorder {
    // One entry per call, in the order made and in the form Describe gives it. Tests compare the
    // whole list, so a missing, extra or reordered call shows up.
    std::vector<std::string> calls;
    // What the backend answers to RunsOnAndroid. It is separate from the list of classes, so a
    // test can let classes resolve while the platform check says no.
    bool android = true;
    std::vector<std::string> reachable;  // short class names that resolve
};

// Turns a call into one line such as AdManager.show('a',1,true,). Texts are quoted, so the text
// '0' and the number 0 stay distinct. A comma follows every argument, the last one included, so
// expected strings with arguments end in ",)".
std::string Describe(std::string_view cls, std::string_view method, const engine::JavaArgs& args) {
    std::string s = std::string(cls) + "." + std::string(method) + "(";
    for (const auto& a : args) {
        // get_if gives null for an alternative the variant does not hold, so at most one of these
        // three tests adds text for an argument.
        if (auto* text = std::get_if<std::string>(&a)) s += "'" + *text + "'";
        if (auto* number = std::get_if<int32_t>(&a)) s += std::to_string(*number);
        if (auto* flag = std::get_if<bool>(&a)) s += *flag ? "true" : "false";
        s += ",";
    }
    return s + ")";
}

// Each override records the call first and then returns a fixed value. The 42 differs from the
// fallback of 7 that the tests pass in, so the result alone tells whether the call got through. It
// holds a reference to the Recorder and must not outlive it.
class RecordingClass : public engine::JavaClass {
  public:
    RecordingClass(Recorder& r, std::string name) : r_(r), name_(std::move(name)) {}
    void CallStatic(std::string_view m, const engine::JavaArgs& a) override {
        r_.calls.push_back(Describe(name_, m, a));
    }
    std::optional<std::string> CallStaticString(std::string_view m, const engine::JavaArgs& a) override {
        r_.calls.push_back(Describe(name_, m, a));
        return "answer";
    }
    bool CallStaticBool(std::string_view m, const engine::JavaArgs& a) override {
        r_.calls.push_back(Describe(name_, m, a));
        return true;
    }
    int32_t CallStaticInt(std::string_view m, const engine::JavaArgs& a) override {
        r_.calls.push_back(Describe(name_, m, a));
        return 42;
    }
    double CallStaticDouble(std::string_view m, const engine::JavaArgs& a) override {
        r_.calls.push_back(Describe(name_, m, a));
        return 0.9;
    }

  private:
    Recorder& r_;
    std::string name_;
};

// Resolves class names against the Recorder's reachable list. That list holds short names, while
// the request comes in with the full one, so each short name is expanded through Reg before
// comparing. The class made gets the short name, which keeps the recorded lines free of the
// package.
class RecordingBackend : public engine::InteropBackend {
  public:
    explicit RecordingBackend(Recorder& r) : r_(r) {}
    std::unique_ptr<engine::JavaClass> MakeClass(std::string_view fullName) override {
        for (const auto& shortName : r_.reachable)
            if (fullName == Core::Reg::GetJavaClassName(shortName))
                return std::make_unique<RecordingClass>(r_, shortName);
        // A null class is how a name fails to resolve. Initialize is tested against this below.
        return nullptr;
    }
    bool RunsOnAndroid() const override { return r_.android; }

  private:
    Recorder& r_;
};

class AndroidApiTest : public ::testing::Test {
  protected:
    // The backend is process-wide and refers to the recorder member. A destructor body runs before
    // the members are destroyed, so the backend is gone while the recorder still exists, and the
    // next test starts without it.
    ~AndroidApiTest() override { engine::AndroidInterop::SetBackend(nullptr); }
    // Call this before Initialize, which asks the backend for its classes. The recorder is filled
    // in first, so the new backend finds the list and the platform flag ready.
    void Reach(std::vector<std::string> classes, bool android = true) {
        recorder.reachable = std::move(classes);
        recorder.android = android;
        engine::AndroidInterop::SetBackend(std::make_unique<RecordingBackend>(recorder));
    }
    Recorder recorder;
};
}  // namespace

TEST(Reg, TheAndroidLayersClassesAreNamedUnderTheGamesPackage) {
    // The package goes in front of the short name, and a sub-package such as util stays part of
    // it.
    EXPECT_EQ(Core::Reg::GetJavaClassName("util.Utility"), "com.tarnwick.puzzle.block.util.Utility");
    EXPECT_EQ(Core::Reg::GetJavaClassName("AdManager"), "com.tarnwick.puzzle.block.AdManager");
}

TEST_F(AndroidApiTest, OffAndroidEveryOperationAnswersItsFallback) {
    Reach({});  // a backend is there, but no class resolves and nothing may be called
    // The platform flag is left at true here, so the fallbacks below come from the unresolved
    // classes and not from the platform check.
    AndroidAPI api;
    api.Initialize();
    EXPECT_FALSE(api.GetHttpHeader().has_value());
    // An empty text and no value are different answers: the refer keyword falls back to a present
    // but empty text, the header above to nothing at all.
    EXPECT_EQ(api.GetReferKeyword(), std::optional<std::string>(""));
    EXPECT_EQ(api.GetVersionName(), std::optional<std::string>(engine::Application::version()));
    EXPECT_FALSE(api.GetSkuPrice("coin_2").has_value());
    EXPECT_FALSE(api.IsAdFreeUser());
    EXPECT_FALSE(api.GetViewConfig(3).has_value());
    EXPECT_FALSE(api.IsAppInstalled("id"));
    EXPECT_FALSE(api.OpenInMarket("id"));
    EXPECT_FALSE(api.GetLaunchUrlString().has_value());
    EXPECT_FALSE(api.GetConfigString(true).has_value());
    EXPECT_FALSE(api.eud("x").has_value());
    EXPECT_FALSE(api.eudd("x").has_value());
    EXPECT_FALSE(api.IsUserBehaviorLogEnable());
    EXPECT_FALSE(api.IsFucEnableByRemoteKey("k"));
    // The fallback is the caller's own default, handed back unchanged.
    EXPECT_EQ(api.GetValueByRemoteKey("k", 7), 7);
    EXPECT_TRUE(api.IsNotificationOn());
    EXPECT_FALSE(api.IsLaunchFromNotification());
    EXPECT_FALSE(api.IsFromDailyChallengeNotify());
    EXPECT_FALSE(api.IsFromMissionNotify());
    EXPECT_FALSE(api.IsFromInstantWakeNotify());
    EXPECT_FALSE(api.IsLevelFinish());
    EXPECT_EQ(api.GetAdLimitTestType(), 1);
    EXPECT_EQ(api.GetAdLimitCount(), 10);
    EXPECT_EQ(api.GetAdLimitTime(), 14400);
    EXPECT_EQ(api.GetIAPGuideTestType(), 1);
    EXPECT_EQ(api.GetPurchasedGuideTestType(), 1);
    EXPECT_EQ(api.GetLevelConfig(), "");
    EXPECT_EQ(api.GetAdChestTestType(), 1);
    EXPECT_FALSE(api.IsLevelDiffInterferenceFucEnable());
    EXPECT_DOUBLE_EQ(api.GetAvgUsedPropRatio(), 0.4);
    EXPECT_EQ(api.GetTestConfig(), "");
    EXPECT_EQ(api.GetTestGroup(), "");
    // The operations without a result reach nothing.
    api.HidePlatformSplash();
    api.ShowToast("hello");
    api.PerformHapticFeedback();
    api.MakePurchase("coin_2");
    api.ShareGame();
    api.ContactUs();
    api.RateUs();
    api.PrintLog("log");
    api.SyncTime();
    api.ShowFAQ();
    api.ReportEvent("shop_dialog", "click", 1.99f);
    api.ReportRealTimeEvent("game_over", 120, "100");
    api.ReportEventByFireBase("e", "{}");
    api.RecordFbAppEvent("e");
    api.RecordFbAppEvent("e", "1", "p");
    api.RecordPurchaseSuccess("1.99");
    api.SetIsNotificationOn(false);
    api.RequestNotification();
    api.RecordCurrentStatus(1, 2, 3);
    api.RecordMaxPassedLevel(4);
    api.RecordMissionProgress(1, 2, 3);
    api.RecordMissionFuncEnable(true);
    api.RecordLevelFinish(true);
    api.UpdateCoinValue(100);
    api.QureyUserGroup(1, 2, 3);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(AndroidApiTest, ResolvedClassesReceiveTheirCallsWithTheListedArguments) {
    std::vector<std::string> all;
    // Walks the handles by number, so a handle added to the enum is made reachable here too as
    // long as kHandleCount covers it. They all have to resolve, because Initialize stops at the
    // first one that does not.
    for (size_t i = 0; i < AndroidAPI::kHandleCount; ++i)
        all.push_back(AndroidAPI::ShortClassName(static_cast<AndroidAPI::Handle>(i)));
    Reach(all);
    AndroidAPI api;
    api.Initialize();
    // The arguments change form on the way: a purchase gains a second text '0', the flag true goes
    // out as the number 1, and 4.99f and 120 are sent as the texts '4.99' and '120'.
    api.MakePurchase("coin_5");
    api.SetIsNotificationOn(true);
    api.ReportEvent("shop_dialog", "click", 4.99f);
    api.ReportRealTimeEvent("game_over", 120, "100");
    EXPECT_EQ(api.GetValueByRemoteKey("k", 7), 42);
    // This empty text comes without a call: the list below has no entry for it, and the recording
    // class would have returned "answer".
    EXPECT_EQ(api.GetConfigString(true), std::optional<std::string>(""));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  "TesselPlayerActivity.buyCredits('coin_5','0',)",
                                  "notification.UserNotificationManager.setIsNotificationOn(1,)",
                                  "analytics.AnalyticsHelper.sendEvents('shop_dialog','click','4.99',)",
                                  "analytics.AnalyticsHelper.sendRealTimeEvents('game_over','120','100',)",
                                  "config.RemoteConfigHelper.getValueByKey('k',)",
                              }));
}

TEST_F(AndroidApiTest, AndroidOnlyCallsNeedThePlatformCheck) {
    Reach({"TesselPlayerActivity", "util.Utility", "analytics.AnalyticsHelper",
           "analytics.FirebaseAnalyticsHelper", "notification.UserNotificationManager",
           "config.RemoteConfigHelper"},
          /*android=*/false);
    AndroidAPI api;
    api.Initialize();
    // The class for this call can be made, so 7 instead of the recorded class's 42 shows that the
    // platform check alone holds the call back.
    EXPECT_EQ(api.GetValueByRemoteKey("k", 7), 7);
    EXPECT_EQ(api.GetAdLimitTestType(), 1);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(AndroidApiTest, InitializeStopsAtTheFirstClassThatCannotBeMade) {
    // Classes are resolved in a fixed order. The two found before the gap keep their handles, and
    // the analytics helper is the first to fail.
    Reach({"TesselPlayerActivity", "util.Utility"});  // the analytics helper is missing
    AndroidAPI api;
    api.Initialize();
    EXPECT_TRUE(api.IsResolved(AndroidAPI::Handle::activityClass));
    EXPECT_TRUE(api.IsResolved(AndroidAPI::Handle::androidUtility));
    EXPECT_FALSE(api.IsResolved(AndroidAPI::Handle::analyticsHelperClass));
    EXPECT_FALSE(api.IsResolved(AndroidAPI::Handle::testingConfig));
    // This event goes through the analytics helper, which has no class here, so it is dropped
    // without a record.
    api.ReportRealTimeEvent("game_over", 1, "2");
    EXPECT_TRUE(recorder.calls.empty());
}
