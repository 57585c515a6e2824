/*
 * Applies the daily rules to the stored settings and to the two star counters in GameController.
 * PlayChallenge copies today's count into both counters, OpenScene picks the level, and
 * FinishLevel raises the stored count and the end counter together, so the counters differ by what
 * was won since entering.
 */
#include "challenge/DailyChallenge.h"

#include <cstdio>

#include "challenge/LevelSequence.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "platform/Reg.h"
#include "screens/GameController.h"

namespace Level {

namespace Keys = Core::Keys;

DailyChallenge::Opening DailyChallenge::OpenScene() {
    const int32_t stored = Keys::PlayLevelId.Get();
    const int32_t levelId = LevelSequence::DailyLevelId(stored);
    if (levelId != stored) Keys::PlayLevelId.Set(levelId);
    if (LevelSequence::DailyLevelId(Keys::NextLevelId.Get()) == levelId)
        Keys::NextLevelId.Set(LevelSequence::FollowingLevelId(levelId));
    // Reached after the stored ids have been adjusted, so a start that ends up in the guide has
    // moved them too.
    if (Keys::IsFirstPlayChallenge.Get() != 0) return {levelId, false};
    return {kGuideLevelId, true};
}

std::string DailyChallenge::LevelFinishAction(int32_t levelId) {
    char text[32];
    std::snprintf(text, sizeof text, "L%04d_%04d", static_cast<int>(levelId), static_cast<int>(levelId));
    return text;
}

DailyChallenge::Finish DailyChallenge::FinishLevel(int32_t levelId) {
    UserData::AddMoney(kWinAward);
    Keys::PlayLevelId.Set(LevelSequence::FollowingLevelId(levelId));
    const int32_t count = Keys::ChallengeCount.Get() + 1;
    Keys::ChallengeCount.Set(count);
    GameController::Acquire().endChallengeStars += 1;
    Core::Reg::PlatformAPI().ReportRealTimeEvent("level_finish", LevelFinishAction(levelId),
                                                 UserData::GetBasicInfo());
    // True for the third finish alone; a count already past three does not report the day as
    // complete again.
    return {count, count == kChallengesPerDay};
}

DailyChallenge::Entry DailyChallenge::PlayChallenge() {
    if (Keys::LockChallenge.Get() == 1) return Entry::Locked;
    const int32_t count = Keys::ChallengeCount.Get();
    if (count >= kChallengesPerDay) return Entry::DoneForToday;
    GameController& stars = GameController::Acquire();
    stars.startChallengeStars = count;
    stars.endChallengeStars = count;
    return Entry::Enter;
}

bool DailyChallenge::UnlockByScore(int32_t score) {
    // The lock value is the only memory of the unlock: once it is 0, later high scores return
    // false.
    if (Keys::LockChallenge.Get() != 1 || score < kUnlockScore) return false;
    Keys::LockChallenge.Set(0);
    return true;
}

float DailyChallenge::ProgressBarStep(int32_t startStars, int32_t count) {
    // From 1 star to 2 the step is 1 / 20 / 3, about 0.0167, and twenty of them add one third of
    // the bar.
    return static_cast<float>(count - startStars) / static_cast<float>(kProgressSteps) /
           static_cast<float>(kChallengesPerDay);
}

}  // namespace Level
