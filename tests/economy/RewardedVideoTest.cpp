// Rewarded videos and interstitials through the desktop ad stand-in: the video plays in real time over
// everything, its reward reaches the screen the stored tag names once, game time stands still while it
// plays, and callbacks never come synchronously or after their ad is gone.
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "economy/AdsDump.h"
#include "economy/AndroidAdBridge.h"
#include "economy/AppRewardAd.h"
#include "economy/FBAds.h"
#include "economy/RewardedVideoAdScene.h"
#include "engine/Time.h"
#include "platform/desktop/DesktopStandIn.h"
#include "platform/desktop/PlaceholderVideo.h"
#include "tests/economy/EconomyScene.h"
#include "tests/support/LogCapture.h"

namespace {

// A screen that takes a video's reward.
class RewardedScreen : public engine::Behaviour {
  public:
    int granted = 0;
    void Grant() { ++granted; }
};

class RewardedVideo : public EconomyScene {
  protected:
    // Without this wait the first RequestVideo of a test would find no video ready and return
    // false.
    RewardedVideo() { harness.StepSeconds(0.5f); }  // the start-up loads have filled
    RewardedScreen* Screen(const std::string& tag) {
        auto* screen = engine::GameObject::Create("Screen " + tag)->AddComponent<RewardedScreen>();
        // The screen is passed beside the lambda as the reward's owner. The lambda holds a bare
        // pointer, so the reward must be dropped once that owner is destroyed.
        RewardedVideoAdScene::SetReward(tag, screen, [screen] { screen->Grant(); });
        return screen;
    }
    bool Showing() { return AdsDump()["showing"].get<bool>(); }
    // The margin past the video's length leaves frames for the close and the reward to be
    // delivered.
    void WatchToTheEnd() { harness.StepSeconds(desktop::PlaceholderVideo::kRewardedSeconds + 0.2f); }
    void SkipAndLetItClose() {
        // A failed ASSERT returns from this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(harness.Tap("Skip"));
        harness.StepFrames(3);
    }
};

TEST_F(RewardedVideo, EachTagRewardsItsOwnScreenOnceAndIsCleared) {
    RewardedScreen* lose = Screen("LoseOne");
    RewardedScreen* purchase = Screen("Purchase");
    RewardedScreen* coins = Screen("coinNotEnough");
    // All three rewards are registered before the first video, so each grant has to be chosen by
    // the stored tag and not by which screen registered last.
    for (RewardedScreen* asking : {lose, purchase, coins}) {
        const std::string tag = asking == lose       ? "LoseOne"
                                : asking == purchase ? "Purchase"
                                                     : "coinNotEnough";
        SCOPED_TRACE(tag);
        ASSERT_TRUE(RewardedVideoAdScene::Get().RequestVideo(tag));
        EXPECT_EQ(engine::StoredSettings::GetString("Coin"), tag) << "written before the video plays";
        harness.StepFrames(2);
        EXPECT_TRUE(Showing());
        WatchToTheEnd();
        EXPECT_FALSE(Showing());
        EXPECT_EQ(asking->granted, 1);
        EXPECT_FALSE(engine::StoredSettings::HasKey("Coin")) << "cleared once granted";
        harness.StepSeconds(0.5f);  // the next video loads
    }
    // Each count was 1 in its own round. The sum also catches a later video granting an earlier
    // screen again, which would make it 4.
    EXPECT_EQ(lose->granted + purchase->granted + coins->granted, 3);
}

TEST_F(RewardedVideo, ASkippedVideoStillRewardsAndAnUnknownTagRewardsNothing) {
    RewardedScreen* purchase = Screen("Purchase");
    ASSERT_TRUE(RewardedVideoAdScene::Get().RequestVideo("Purchase"));
    harness.StepFrames(2);
    // The reward hangs on the close, not on watching to the end, so a skip grants it too.
    SkipAndLetItClose();
    EXPECT_EQ(purchase->granted, 1);
    harness.StepSeconds(0.5f);
    LogCapture log;
    // No screen registered this tag. The video still plays, but its close must not fall back to
    // the Purchase reward registered earlier.
    ASSERT_TRUE(RewardedVideoAdScene::Get().RequestVideo("Jackpot"));
    harness.StepFrames(2);
    SkipAndLetItClose();
    EXPECT_EQ(purchase->granted, 1);
    EXPECT_TRUE(log.Contains("tag \"Jackpot\": no reward"));
}

TEST_F(RewardedVideo, ARewardWhoseScreenHasGoneGrantsNothing) {
    RewardedScreen* lose = Screen("LoseOne");
    ASSERT_TRUE(RewardedVideoAdScene::Get().RequestVideo("LoseOne"));
    // The screen goes after the request was accepted and before the video closes, so the reward is
    // still registered when its owner disappears. The pointer must not be used from here on.
    engine::Destroy(lose->gameObject());
    harness.StepFrames(2);
    LogCapture log;
    SkipAndLetItClose();
    EXPECT_TRUE(log.Contains("closed after its screen went"));
}

TEST_F(RewardedVideo, GameTimeStandsStillWhileItPlaysAndResumesAtItsPace) {
    // Half speed rather than 1, so that a resume which simply set the scale to 1 would fail.
    engine::Time::timeScale(0.5f);
    ASSERT_TRUE(RewardedVideoAdScene::Get().RequestVideo("LoseOne"));
    // No frame has run yet: time stops within the request itself.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    WatchToTheEnd();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::timeScale(1);
}

TEST_F(RewardedVideo, NotReadyShowsANoticeAndTheNextRequestFindsOne) {
    ASSERT_TRUE(RewardedVideoAdScene::Get().RequestVideo("LoseOne"));
    WatchToTheEnd();  // the close asks for the next video at once; it has not filled yet
    EXPECT_FALSE(RewardedVideoAdScene::Get().RequestVideo("LoseOne"));
    harness.StepFrames(1);
    EXPECT_EQ(desktop::DesktopStandIn::Get().NoticeText(), RewardedVideoAdScene::kNotReadyNotice);
    // Half a second is enough for the load begun at the close to fill.
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(RewardedVideoAdScene::Get().RequestVideo("LoseOne"));
}

TEST_F(RewardedVideo, CallbacksAreNeverSynchronousNorAfterDispose) {
    int loads = 0, closes = 0;
    // Declared after the counters, so the ad is destroyed before the variables its callbacks refer
    // to.
    auto ad = ads::AdSdk::Create(ads::AdKind::RewardedVideo, "placement");
    ad->callbacks.didLoad = [&] { ++loads; };
    ad->Load();
    EXPECT_EQ(loads, 0);
    harness.StepSeconds(0.5f);
    EXPECT_EQ(loads, 1);
    ad->callbacks.didClose = [&] { ++closes; };
    ad->Show();
    harness.StepFrames(1);
    // The ad is disposed while its video is on screen. The skip that follows ends the video, but
    // didClose must no longer be called.
    ad->Dispose();
    desktop::PlaceholderVideo::Skip();
    harness.StepFrames(3);
    EXPECT_EQ(closes, 0);
    auto late = ads::AdSdk::Create(ads::AdKind::Interstitial, "other");
    late->callbacks.didLoad = [&] { ++loads; };
    late->Load();
    // The load is still under way when its owner goes, so the later fill must not reach didLoad
    // and the count stays at 1.
    late.reset();  // gone before it filled
    harness.StepSeconds(0.5f);
    EXPECT_EQ(loads, 1);
}

TEST_F(RewardedVideo, TheShopsBridgeVideoPaysAHundredCoinsAndIsLoadedAgain) {
    ASSERT_TRUE(AppRewardAd::AddCoins);
    ASSERT_TRUE(AppRewardAd::AddCoins->IsLoadedWhenShow());
    // The balance is compared by difference, so the test depends on the reward constant and not on
    // the starting coins.
    const int32_t before = UserData::Money();
    AppRewardAd::AddCoins->ShowAd();
    harness.StepFrames(2);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "OnVideoShown stops game time";
    EXPECT_TRUE(Showing());
    SkipAndLetItClose();
    EXPECT_EQ(UserData::Money(), before + AppRewardAd::kAddCoinsReward);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(AppRewardAd::AddCoins->IsLoaded()) << "the layer asks to reload after a close";
}

TEST_F(RewardedVideo, BridgeMessagesWithBadOrUnknownViewIdsAreIgnored) {
    LogCapture log;
    int loaded = 0;
    AndroidAdBridge& bridge = AndroidAdBridge::Get();
    bridge.RegisterAdLoaded(7, [&] { ++loaded; });
    // A lenient parser would read "7 " as 7 and count a second load. "99999999999" does not fit 32
    // bits, "-" has no digits, and "8" is a valid number that nobody registered.
    for (const char* id : {"x7", "", "7 ", "99999999999", "-", "8"})
        engine::Messages::Post("AndroidAdBridge", "OnAdLoaded", id);
    engine::Messages::Post("AndroidAdBridge", "OnAdLoaded", "7");
    harness.StepFrames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(log.Contains("view id \"x7\" ignored"));
    // A leading minus is accepted as long as digits follow.
    EXPECT_EQ(AndroidAdBridge::ParseViewId("-12"), std::optional<int32_t>(-12));
}

TEST_F(RewardedVideo, TheInterstitialShownIsTheOneDisposedAndTheNextStaysLoaded) {
    FBAds& wrapper = FBAds::Get();
    EXPECT_TRUE(wrapper.isInterstitialLoaded);
    // Showing also starts loading the next interstitial, so two exist while this one plays. The
    // close must dispose of the one shown; disposing of the newer one would leave the flag false
    // below.
    wrapper.ShowInterstitial();
    harness.StepFrames(2);
    EXPECT_TRUE(Showing());
    harness.StepSeconds(desktop::PlaceholderVideo::kInterstitialSeconds + 0.5f);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(wrapper.isInterstitialLoaded) << "the load the show started has filled and was kept";
    wrapper.istest_ad = true;
    EXPECT_EQ(wrapper.PlacementId("123", "IMG_16_9_APP_INSTALL#"), "IMG_16_9_APP_INSTALL#123");
    // The wrapper is shared through Get, so the test flag is switched off again.
    wrapper.istest_ad = false;
}

TEST_F(RewardedVideo, BeforeAnyInterstitialHasLoadedAShowOnlyStartsALoad) {
    FBAds& wrapper = FBAds::Get();
    // A new load clears the flag at once, although the start-up load had already set it, which
    // gives the unloaded state this test needs.
    wrapper.LoadInterstitial();
    EXPECT_FALSE(wrapper.isInterstitialLoaded);
    wrapper.ShowInterstitial();
    harness.StepFrames(2);
    EXPECT_FALSE(Showing());
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(wrapper.isInterstitialLoaded);
}

}  // namespace
