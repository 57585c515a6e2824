// The home screen's start-up: the platform started, the pool emptied, the first run's values stored
// once, and a new calendar day giving the daily challenge back, so the challenge button sees it.
#include "screens/HomeStart.h"

#include <gtest/gtest.h>

#include "content/SceneFlow.h"
#include "core/Keys.h"
#include "core/ObjectPool.h"
#include "engine/AndroidInterop.h"
#include "engine/Device.h"
#include "engine/Harness.h"
#include "platform/AdSdk.h"
#include "platform/desktop/DesktopInterop.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"
#include "tests/screens/HomeScene.h"

namespace Keys = Core::Keys;
using engine::Harness;

namespace {

using HomeStartTest = HomeScene;

TEST_F(HomeStartTest, EachHomeScreenStartsThePlatformAndEmptiesThePool) {
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        ObjectPool::Instance().pool["block"];  // left behind by a board scene
        platform.calls.clear();
        OpenHome();
        EXPECT_EQ(platform.calls, (std::vector<std::string>{"Initialize", "HidePlatformSplash"}));
        EXPECT_TRUE(ObjectPool::Instance().pool.empty());
    }
}

TEST_F(HomeStartTest, TheFirstRunValuesAreWrittenOnceOnly) {
    OpenHome();
    struct Case {
        const Core::EngineIntKey& key;
        int firstRun;
    };
    const Case cases[] = {{Keys::IsFirstGame, 0},    {Keys::PlayLevelId, 1},
                          {Keys::NextLevelId, 1},    {Keys::HintCount, 3},
                          {Keys::HigherScore, 0},    {Keys::LockChallenge, 1},
                          {Keys::ChallengeCount, 0}, {Keys::Year, 2024},
                          {Keys::Month, 3},          {Keys::Day, 9}};
    for (const Case& c : cases) {
        EXPECT_TRUE(c.key.IsStored()) << c.key.name;
        EXPECT_EQ(c.key.Get(), c.firstRun) << c.key.name;
    }

    // A day of play: hints spent, a best score, the mode unlocked, a challenge done.
    Keys::HintCount.Set(1);
    Keys::HigherScore.Set(1200);
    Keys::LockChallenge.Set(0);
    Keys::ChallengeCount.Set(1);
    Keys::PlayLevelId.Set(2);
    Keys::NextLevelId.Set(3);
    OpenHome();
    EXPECT_EQ(Keys::HintCount.Get(), 1);
    EXPECT_EQ(Keys::HigherScore.Get(), 1200);
    EXPECT_EQ(Keys::LockChallenge.Get(), 0);
    EXPECT_EQ(Keys::ChallengeCount.Get(), 1);
    EXPECT_EQ(Keys::PlayLevelId.Get(), 2);
    EXPECT_EQ(Keys::NextLevelId.Get(), 3);
}

TEST_F(HomeStartTest, ANewDayGivesTheChallengeButtonTodaysThreeBack) {
    OpenHome();
    Keys::LockChallenge.Set(0);
    Keys::ChallengeCount.Set(3);
    Keys::PlayLevelId.Set(7);
    Keys::NextLevelId.Set(7);

    // Later the same day: still done.
    OpenHome();
    ASSERT_TRUE(h.Tap("ChallengeButton"));
    EXPECT_NE(Harness::Find("Canvas/CompleteChallengeDialog"), nullptr);
    EXPECT_EQ(Keys::ChallengeCount.Get(), 3);

    // Two minutes later it is tomorrow.
    engine::Clock::Pin(kTomorrow);
    OpenHome();
    EXPECT_EQ(Keys::ChallengeCount.Get(), 0);
    EXPECT_EQ(Keys::PlayLevelId.Get(), 7);
    EXPECT_EQ(Keys::Day.Get(), 10);
    ASSERT_TRUE(h.Tap("ChallengeButton"));
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_EQ(*challengeLoads, 1);
    EXPECT_EQ(ActiveScene(), "Game");
}

// A run started on any other scene gets the home screen's start-up once, before that scene is
// built; a run started at home gets it once, from the home screen itself.
TEST_F(HomeStartTest, EveryFirstSceneStartsThePlatformOnceAndStoresTheFirstRunValues) {
    for (std::string_view scene : SceneNames::kBuildList) {
        SCOPED_TRACE(std::string(scene));
        engine::StoredSettings::OpenInMemory();
        platform.calls.clear();
        ObjectPool::Instance().pool["block"];
        content::LoadFirstScene(scene);
        h.StepFrames(1);
        EXPECT_EQ(ActiveScene(), scene);
        EXPECT_EQ(platform.calls, (std::vector<std::string>{"Initialize", "HidePlatformSplash"}));
        EXPECT_EQ(Keys::IsFirstGame.Get(), 0);
        EXPECT_EQ(Keys::LockChallenge.Get(), 1);
        EXPECT_EQ(Keys::Day.Get(), 9);
    }
}

// What the start-up is for: the platform layer is reached, so the store can answer a purchase.
TEST_F(HomeStartTest, ARunStartedOnABoardReachesThePlatformLayer) {
    desktop::DesktopInterop::Install(data.path());
    AndroidAPI api;  // fresh: nothing resolved yet
    Core::Reg::SetPlatformAPI(&api);
    ASSERT_FALSE(api.IsResolved(AndroidAPI::Handle::activityClass));
    content::LoadFirstScene(SceneNames::SandTheme);
    h.StepFrames(1);
    for (size_t i = 0; i < AndroidAPI::kHandleCount; ++i)
        EXPECT_TRUE(api.IsResolved(static_cast<AndroidAPI::Handle>(i)))
            << AndroidAPI::ShortClassName(static_cast<AndroidAPI::Handle>(i));
    Core::Reg::SetPlatformAPI(&platform);
    engine::AndroidInterop::SetBackend(nullptr);
    ads::AdSdk::SetBackend(nullptr);
}

}  // namespace
