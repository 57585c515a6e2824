// The daily challenge's stored rules: the level a scene opens, finishing a challenge, the challenge
// button, the arcade unlock, the progress bar and the game controller's stars.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "challenge/DailyChallenge.h"
#include "challenge/LevelSequence.h"
#include "core/DailyReset.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "engine/Device.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "engine/World.h"
#include "platform/Reg.h"
#include "screens/GameController.h"
#include "tests/support/RecordingPlatform.h"

using namespace Level;
namespace Keys = Core::Keys;

namespace {

// Each test gets an in-memory settings store, a clock pinned to one minute before midnight and a
// platform that records the events reported to it. All three are reached through global state, so
// TearDown has to undo what SetUp did or the next test would inherit it.
class DailyChallengeTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::StoredSettings::OpenInMemory();
        engine::Clock::Pin(kToday);
        Core::Reg::SetPlatformAPI(&platform);
    }
    void TearDown() override {
        // The registered platform is a member of this fixture. The pointer is cleared first,
        // because it would dangle once the fixture is destroyed.
        Core::Reg::SetPlatformAPI(nullptr);
        engine::Clock::Unpin();
        engine::StoredSettings::Close();
    }
    static constexpr engine::LocalDateTime kToday{2024, 3, 9, 23, 59, 0};
    engine::World world;
    RecordingPlatform platform;
};

// One row of the table below: the keys stored beforehand, the level that must open, and the two
// keys as they must stand afterwards. levelId and storedPlay are separate because they can differ:
// the guide opens level 0 while the stored play level stays 7.
struct OpeningCase {
    const char* what;
    int32_t guideDone;  // "IsFirstPlayChallenge"
    int32_t play, next;
    int32_t levelId;
    bool guide;
    int32_t storedPlay, storedNext;
};

class OpenScene : public DailyChallengeTest, public testing::WithParamInterface<OpeningCase> {};

}  // namespace

TEST_P(OpenScene, PicksTheLevelAndKeepsTheNextOneAhead) {
    const OpeningCase& c = GetParam();
    Keys::IsFirstPlayChallenge.Set(c.guideDone);
    Keys::PlayLevelId.Set(c.play);
    Keys::NextLevelId.Set(c.next);
    const DailyChallenge::Opening opening = DailyChallenge::OpenScene();
    EXPECT_EQ(opening.levelId, c.levelId);
    EXPECT_EQ(opening.isGuideState, c.guide);
    EXPECT_EQ(Keys::PlayLevelId.Get(), c.storedPlay);
    EXPECT_EQ(Keys::NextLevelId.Get(), c.storedNext);
}

// "NextLevelId" moves on only when it equals the play level: 4 and 4 become 4 and 5, while 5 and 6
// stay as they are. A play level above 50 comes back into range and is stored that way, so 77
// becomes 27 (77 - 50) and its next level, 9, is left alone.
INSTANTIATE_TEST_SUITE_P(DailyChallenge, OpenScene,
                         testing::Values(OpeningCase{"guide pending plays level 0", 0, 7, 7, 0, true, 7, 8},
                                         OpeningCase{"a new day's first level", 1, 4, 4, 4, false, 4, 5},
                                         OpeningCase{"next already ahead", 1, 5, 6, 5, false, 5, 6},
                                         OpeningCase{"49 moves next to 50", 1, 49, 49, 49, false, 49, 50},
                                         OpeningCase{"50 moves next to 1", 1, 50, 50, 50, false, 50, 1},
                                         OpeningCase{"a level below 1 plays 1", 1, 0, 3, 1, false, 1, 3},
                                         OpeningCase{"51 wraps to 1", 1, 51, 51, 1, false, 1, 2},
                                         OpeningCase{"77 wraps to 27", 1, 77, 9, 27, false, 27, 9}),
                         [](const auto& info) {
                             // googletest does not accept spaces in a parameterized test name, so
                             // "51 wraps to 1" becomes "51_wraps_to_1". The descriptions must
                             // still differ after this replacement, since duplicate names are
                             // rejected.
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// No key is set here, so this pins down the default: without a stored "IsFirstPlayChallenge" the
// guide is still pending.
TEST_F(DailyChallengeTest, AFreshInstallOpensTheGuide) {
    const DailyChallenge::Opening opening = DailyChallenge::OpenScene();
    EXPECT_EQ(opening.levelId, kGuideLevelId);
    EXPECT_TRUE(opening.isGuideState);
}

// A new player holds 100 and a finished level pays 10. The reported event carries 110, the balance
// with the payment already in it. The end stars go up from the 1 set here to 2 while the day's
// count becomes 1, so the stars are not a copy of the count.
TEST_F(DailyChallengeTest, FinishingPaysReportsAndMovesTheSequenceOn) {
    GameController::Acquire().endChallengeStars = 1;
    const DailyChallenge::Finish finish = DailyChallenge::FinishLevel(12);
    EXPECT_EQ(UserData::Money(), 110);
    EXPECT_EQ(Keys::PlayLevelId.Get(), 13);
    EXPECT_EQ(Keys::ChallengeCount.Get(), 1);
    EXPECT_EQ(finish.challengeCount, 1);
    EXPECT_FALSE(finish.isDayComplete);
    EXPECT_EQ(GameController::Instance()->endChallengeStars, 2);
    EXPECT_EQ(platform.events, (std::vector<std::string>{"level_finish L0012_0012 110"}));
}

// The play level wraps at the time of finishing, so 51 is never stored on this path. The reported
// action pads the level number to four digits.
TEST_F(DailyChallengeTest, LevelFiftyIsFollowedByLevelOne) {
    DailyChallenge::FinishLevel(49);
    EXPECT_EQ(Keys::PlayLevelId.Get(), 50);
    DailyChallenge::FinishLevel(50);
    EXPECT_EQ(Keys::PlayLevelId.Get(), 1);
    EXPECT_EQ(DailyChallenge::LevelFinishAction(7), "L0007_0007");
}

TEST_F(DailyChallengeTest, ADayPlaysThreeConsecutiveLevelsAndTheNextDayGoesOn) {
    Keys::IsFirstPlayChallenge.Set(1);
    Keys::LockChallenge.Set(0);
    Keys::PlayLevelId.Set(4);
    Keys::NextLevelId.Set(4);
    // Today's reset has run (the first run stores the date too).
    Keys::Year.Set(kToday.year);
    Keys::Month.Set(kToday.month);
    Keys::Day.Set(kToday.day);
    std::vector<int32_t> played;
    std::vector<bool> dayComplete;
    // Each round needs all three calls: PlayChallenge decides whether the day has a level left,
    // OpenScene pushes the next level one ahead, and FinishLevel moves the play level and the
    // count. Levels 4, 5 and 6 bring the count to 3, which ends the loop.
    while (DailyChallenge::PlayChallenge() == DailyChallenge::Entry::Enter) {
        const int32_t levelId = DailyChallenge::OpenScene().levelId;
        played.push_back(levelId);
        EXPECT_EQ(Keys::NextLevelId.Get(), levelId + 1) << "next stays one ahead";
        dayComplete.push_back(DailyChallenge::FinishLevel(levelId).isDayComplete);
    }
    EXPECT_EQ(played, (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(dayComplete, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(DailyChallenge::PlayChallenge(), DailyChallenge::Entry::DoneForToday);
    EXPECT_EQ(UserData::Money(), 130);

    // The same day changes nothing; the next day starts at "NextLevelId" with a count of 0.
    EXPECT_FALSE(Core::DailyReset::Apply());
    // Two minutes after the pinned 23:59 the date has changed, and that alone makes the reset run.
    // Both level keys stand at 7 by now, so the new day opens level 7.
    engine::Clock::Pin({2024, 3, 10, 0, 1, 0});
    EXPECT_TRUE(Core::DailyReset::Apply());
    EXPECT_EQ(Keys::ChallengeCount.Get(), 0);
    ASSERT_EQ(DailyChallenge::PlayChallenge(), DailyChallenge::Entry::Enter);
    EXPECT_EQ(DailyChallenge::OpenScene().levelId, 7);
}

TEST_F(DailyChallengeTest, TheButtonHonoursTheLockAndSetsBothStars) {
    EXPECT_EQ(DailyChallenge::PlayChallenge(), DailyChallenge::Entry::Locked);
    EXPECT_EQ(Keys::LockChallenge.Get(), 1);
    EXPECT_EQ(GameController::Instance(), nullptr) << "a locked button touches no stars";

    // The threshold includes 1000 itself. The return value reports a fresh unlock, not the
    // unlocked state, which is why 5000 gives false afterwards.
    EXPECT_FALSE(DailyChallenge::UnlockByScore(999));
    EXPECT_TRUE(DailyChallenge::UnlockByScore(1000));
    EXPECT_FALSE(DailyChallenge::UnlockByScore(5000)) << "unlocks once";
    EXPECT_EQ(Keys::LockChallenge.Get(), 0);

    // With two levels done today, entering sets both star counts to 2. FinishLevel later raises
    // the end count.
    Keys::ChallengeCount.Set(2);
    EXPECT_EQ(DailyChallenge::PlayChallenge(), DailyChallenge::Entry::Enter);
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->startChallengeStars, 2);
    EXPECT_EQ(GameController::Instance()->endChallengeStars, 2);
}

// The expected values fit the share still missing, divided by 20: for 2 of 3 that is (1/3) / 20 =
// 1/60, for 0 of 3 it is 1/20, and a full bar gives 0.
TEST_F(DailyChallengeTest, ProgressBarStepsAreFractionsOfAThird) {
    EXPECT_FLOAT_EQ(DailyChallenge::ProgressBarStep(2, 3), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(DailyChallenge::ProgressBarStep(0, 3), 0.05f);
    EXPECT_FLOAT_EQ(DailyChallenge::ProgressBarStep(1, 1), 0.0f);
}

// The stars are set in one scene and read in another, so the controller must not be destroyed
// along with the scene it was acquired in. Acquire then has to hand back that same object instead
// of making a second one.
TEST_F(DailyChallengeTest, TheStarHolderSurvivesASceneChange) {
    engine::SceneManager::Register(0, "Main", [](engine::Scene&) {});
    engine::SceneManager::Register(5, "Game", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Main");
    world.Step(engine::World::kFrameSeconds);
    GameController::Acquire().endChallengeStars = 3;
    engine::SceneManager::LoadScene("Game");
    world.Step(engine::World::kFrameSeconds);
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->endChallengeStars, 3);
    EXPECT_EQ(&GameController::Acquire(), GameController::Instance()) << "one holder";
}
