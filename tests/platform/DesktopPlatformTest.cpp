// The desktop stand-in for the phone's platform layer, reached the way the game reaches it: through
// AndroidAPI over the interop backend. The store answers each purchase after its real-time delay,
// as its script says; analytics become JSON lines; notices stay on top across scenes; remote
// configuration and notification facts come from a local file with the phone's defaults.
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/Content.h"
#include "engine/Device.h"
#include "engine/Scene.h"
#include "platform/desktop/DesktopStandIn.h"
#include "tests/support/DesktopPlatformFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class DesktopPlatformTest : public ::testing::Test, public DesktopPlatformFixture {
  protected:
    // The fixture base and api are constructed before this body runs, so the platform is in place
    // when Initialize looks for its classes.
    DesktopPlatformTest() { api.Initialize(); }
    AndroidAPI api;
};

// One scripted store and the messages the payment receiver should hold after a purchase of coin_5.
struct StoreCase {
    const char* name;
    const char* script;  // desktop-store.json; empty: no file
    float delay;         // when the answer is due
    std::vector<std::string> answers;
};

class StoreAnswers : public DesktopPlatformTest, public ::testing::WithParamInterface<StoreCase> {};

// Looks just before and just after the answer is due: with a delay of 1 s, at 0.9 s and at 1.05 s.
// The ten seconds that follow would show a late or repeated answer, and for "NoAnswer" that none
// comes at all.
TEST_P(StoreAnswers, ComeOnceTheirDelayHasPassedAndNotBefore) {
    const StoreCase& c = GetParam();
    // Written after the constructor has called Initialize, so the script has to be read no earlier
    // than the purchase itself.
    if (*c.script) WriteFile("desktop-store.json", c.script);
    MessageRecorder* receiver = PaymentReceiver();
    api.MakePurchase("coin_5");
    harness.StepSeconds(c.delay * 0.9f);
    EXPECT_TRUE(receiver->received.empty());
    harness.StepSeconds(c.delay * 0.1f + 0.05f);
    EXPECT_EQ(receiver->received, c.answers);
    harness.StepSeconds(10);
    EXPECT_EQ(receiver->received, c.answers) << "each purchase is answered once, as scripted";
}

// "PerProduct" takes its outcome from the product's own entry and its delay from the top level, so
// the two are combined. In the last case a negative delay, an unknown outcome and a repeat of 99
// each fall back alone, leaving one success after 1 s.
INSTANTIATE_TEST_SUITE_P(
    Scripts, StoreAnswers,
    ::testing::Values(
        StoreCase{"NoFile", "", 1.0f, {"PaymentSuccess coin_5"}},
        StoreCase{"Failure", R"({"outcome": "failure"})", 1.0f, {"PaymentFailure coin_5"}},
        StoreCase{"NoAnswer", R"({"outcome": "none"})", 1.0f, {}},
        StoreCase{"Duplicates",
                  R"({"repeat": 3})",
                  1.0f,
                  {"PaymentSuccess coin_5", "PaymentSuccess coin_5", "PaymentSuccess coin_5"}},
        StoreCase{"UpperCase", R"({"upperCase": true, "delay": 0.5})", 0.5f, {"PaymentSuccess COIN_5"}},
        StoreCase{"AnotherSku", R"({"answerSku": "coin_2"})", 1.0f, {"PaymentSuccess coin_2"}},
        StoreCase{"PerProduct",
                  R"({"delay": 3, "skus": {"coin_5": {"outcome": "failure"}}})",
                  3.0f,
                  {"PaymentFailure coin_5"}},
        StoreCase{"BadMembersKeepTheirDefaults",
                  R"({"delay": -4, "outcome": "maybe", "repeat": 99})",
                  1.0f,
                  {"PaymentSuccess coin_5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The scene changes 0.5 s into the default delay of 1 s, so the pending answer has to outlive the
// scene in which it was requested. The receiver is read afterwards and must survive as well.
TEST_F(DesktopPlatformTest, AnAnswerDueDuringASceneChangeStillArrives) {
    content::RegisterContent();
    MessageRecorder* receiver = PaymentReceiver();
    api.MakePurchase("coin_10");
    harness.StepSeconds(0.5f);
    engine::SceneManager::LoadScene("Main");
    harness.StepSeconds(1);
    EXPECT_EQ(receiver->received, std::vector<std::string>{"PaymentSuccess coin_10"});
}

// The first call finds no file and the second finds the one just written, so an earlier miss must
// not be remembered.
TEST_F(DesktopPlatformTest, PricesComeFromTheScriptOrNotAtAll) {
    EXPECT_EQ(api.GetSkuPrice("coin_2"), std::nullopt);
    WriteFile("desktop-store.json", R"({"prices": {"coin_2": "1,99 €", "coin_5": 4.99}})");
    EXPECT_EQ(api.GetSkuPrice("coin_2"), std::optional<std::string>("1,99 €"));
    EXPECT_EQ(api.GetSkuPrice("coin_5"), std::nullopt) << "a price that is not a text is left out";
}

TEST_F(DesktopPlatformTest, EveryReportIsOneJsonLineWithItsTime) {
    // A pinned clock makes the time in each line predictable.
    engine::Clock::Pin({2026, 12, 25, 3, 4, 5});
    api.ReportEvent("shop_dialog", "click", 4.99f);
    api.ReportRealTimeEvent("game_over", 120, "100");
    api.ReportEventByFireBase("level_up", R"({"level":3})");
    api.RecordPurchaseSuccess("4.99");
    api.RecordFbAppEvent("opened");
    // Released before the assertion on the line count, which leaves the test at once when it fails
    // and would otherwise leave the clock pinned for later tests.
    engine::Clock::Unpin();
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 5u);
    // The whole object is compared, so an extra member would fail too. The label is text and must
    // read 4.99, not the longer decimal expansion of the float.
    EXPECT_EQ(lines[0], (nlohmann::json{{"time", "2026-12-25T03:04:05"},
                                        {"call", "sendEvents"},
                                        {"category", "shop_dialog"},
                                        {"action", "click"},
                                        {"label", "4.99"}}));
    // The later lines are checked by the members that differ. Numbers arrive as text, and params
    // stays the JSON string it was given as, not a nested object.
    EXPECT_EQ(lines[1]["call"], "sendRealTimeEvents");
    EXPECT_EQ(lines[1]["action"], "120");
    EXPECT_EQ(lines[1]["label"], "100");
    EXPECT_EQ(lines[2]["params"], R"({"level":3})");
    EXPECT_EQ(lines[3]["valueToSum"], "4.99");
    EXPECT_EQ(lines[4]["name"], "opened");
}

TEST_F(DesktopPlatformTest, ANoticeStaysOnTopAcrossASceneChangeAndThenGoes) {
    content::RegisterContent();
    api.ShowToast("Purchase failed");
    harness.StepFrames(1);
    EXPECT_EQ(desktop::DesktopStandIn::Get().NoticeText(), "Purchase failed");
    engine::SceneManager::LoadScene("Main");
    harness.StepSeconds(1);
    const auto texts = harness.VisibleTexts();
    // Looks the notice up by its full path among the visible texts; at throws if the path is
    // absent, which fails the test.
    EXPECT_EQ(texts.at("DesktopPlatform/Notice/Panel/NoticeText"), "Purchase failed");
    // Display and fade time in full, on top of the second already spent, so the notice is
    // certainly over.
    harness.StepSeconds(desktop::DesktopStandIn::kNoticeSeconds +
                        desktop::DesktopStandIn::kNoticeFadeSeconds);
    EXPECT_EQ(desktop::DesktopStandIn::Get().NoticeText(), "");
}

// No file is written, so the Initialize in the constructor had nothing to read and each getter
// must answer with its built-in value.
TEST_F(DesktopPlatformTest, WithoutAConfigFileTheAnswersAreThePhonesDefaults) {
    EXPECT_EQ(api.GetAdLimitTestType(), 1);
    EXPECT_EQ(api.GetAdLimitCount(), 10);
    EXPECT_EQ(api.GetAdLimitTime(), 14400);
    EXPECT_EQ(api.GetIAPGuideTestType(), 1);
    EXPECT_EQ(api.GetPurchasedGuideTestType(), 1);
    EXPECT_EQ(api.GetAdChestTestType(), 1);
    EXPECT_EQ(api.GetLevelConfig(), "");
    EXPECT_FALSE(api.IsLevelDiffInterferenceFucEnable());
    EXPECT_DOUBLE_EQ(api.GetAvgUsedPropRatio(), 0.4);
    EXPECT_EQ(api.GetTestConfig(), "");
    EXPECT_EQ(api.GetTestGroup(), "");
    EXPECT_TRUE(api.IsNotificationOn());
    EXPECT_FALSE(api.IsLaunchFromNotification());
    EXPECT_FALSE(api.IsFucEnableByRemoteKey("anything"));
    EXPECT_EQ(api.GetValueByRemoteKey("anything", 7), 0) << "the layer answers, not the caller's default";
    EXPECT_FALSE(api.IsAdFreeUser());
}

// The constructor has already initialised api without a file, so only the second Initialize can
// bring these values in. Usable and unusable members are mixed to show that a bad one costs just
// itself and leaves a log entry.
TEST_F(DesktopPlatformTest, TheConfigFileIsReadWhenTheGameResolvesItsClasses) {
    LogCapture log;
    WriteFile("desktop-config.json", R"({"adLimitCount": 3, "avgUsedPropRatio": 0.25, "testGroup": "B",
        "testConfig": {"game_model": 2}, "features": {"shop": true, "bad": 1}, "values": {"lives": 5},
        "notificationsOn": false, "adLimitTime": "soon", "fromDailyChallengeNotify": true})");
    api.Initialize();
    EXPECT_EQ(api.GetAdLimitCount(), 3);
    EXPECT_DOUBLE_EQ(api.GetAvgUsedPropRatio(), 0.25);
    EXPECT_EQ(api.GetTestGroup(), "B");
    // Both sides are compared as parsed JSON, because the object in the file comes back as text
    // whose spacing and member order do not matter.
    EXPECT_EQ(nlohmann::json::parse(api.GetTestConfig()), (nlohmann::json{{"game_model", 2}}));
    EXPECT_TRUE(api.IsFucEnableByRemoteKey("shop"));
    EXPECT_FALSE(api.IsFucEnableByRemoteKey("bad"));
    EXPECT_EQ(api.GetValueByRemoteKey("lives", 7), 5);
    EXPECT_FALSE(api.IsNotificationOn());
    EXPECT_TRUE(api.IsFromDailyChallengeNotify());
    EXPECT_EQ(api.GetAdLimitTime(), 14400) << "an unusable member keeps its default";
    EXPECT_TRUE(log.Contains("\"adLimitTime\" must be a whole number"));
    EXPECT_TRUE(log.Contains("\"features\"/\"bad\" must be true or false"));
}

// Initialize runs more than once in a game, so it must not put the switch back to its default of
// true.
TEST_F(DesktopPlatformTest, TheNotificationSwitchOutlivesAnotherInitialize) {
    api.SetIsNotificationOn(false);
    api.Initialize();  // the home screen is created again
    EXPECT_FALSE(api.IsNotificationOn());
    api.RecordLevelFinish(true);
    EXPECT_TRUE(api.IsLevelFinish());
}

// A layer whose every call throws, as a broken Android layer would.
class ThrowingClass : public engine::JavaClass {
  public:
    void CallStatic(std::string_view, const engine::JavaArgs&) override { throw std::runtime_error("boom"); }
    std::optional<std::string> CallStaticString(std::string_view, const engine::JavaArgs&) override {
        throw std::runtime_error("boom");
    }
    // Throws an int on purpose: a handler for std::exception alone would miss it, and there is no
    // message to log.
    bool CallStaticBool(std::string_view, const engine::JavaArgs&) override { throw 7; }
    int32_t CallStaticInt(std::string_view, const engine::JavaArgs&) override {
        throw std::runtime_error("boom");
    }
    double CallStaticDouble(std::string_view, const engine::JavaArgs&) override {
        throw std::runtime_error("boom");
    }
};
// Hands out a throwing class for whatever name is asked, so no call can succeed by reaching
// another class.
class ThrowingBackend : public engine::InteropBackend {
  public:
    std::unique_ptr<engine::JavaClass> MakeClass(std::string_view) override {
        return std::make_unique<ThrowingClass>();
    }
    bool RunsOnAndroid() const override { return true; }
};

// Here the remote value is the caller's own 7, unlike the 0 that a working layer gives for an
// unknown key.
TEST(AndroidApiFailures, AnExceptionFromTheLayerIsLoggedAndAnsweredWithTheFallback) {
    LogCapture log;
    // Has to be set before Initialize, which resolves the classes through the backend in place at
    // that moment.
    engine::AndroidInterop::SetBackend(std::make_unique<ThrowingBackend>());
    AndroidAPI api;
    api.Initialize();
    EXPECT_EQ(api.GetSkuPrice("coin_2"), std::nullopt);
    EXPECT_EQ(api.GetValueByRemoteKey("k", 7), 7);
    EXPECT_TRUE(api.IsNotificationOn());
    EXPECT_DOUBLE_EQ(api.GetAvgUsedPropRatio(), 0.4);
    // Returns nothing to check, so the log is the only sign that the failure was caught and
    // reported.
    api.MakePurchase("coin_2");
    EXPECT_TRUE(log.Contains("platform call buyCredits failed: boom"));
    // Expected without a reason, since the thrown int carries no text.
    EXPECT_TRUE(log.Contains("platform call isNotificationOn failed"));
    // The backend is shared by the whole process; clearing it keeps the throwing one from reaching
    // later tests.
    engine::AndroidInterop::SetBackend(nullptr);
}

}  // namespace
