#pragma once
// The daily challenge's rules on the stored settings: which level the challenge scene opens, what
// finishing a challenge stores, whether the challenge button enters the mode, the arcade unlock and
// the home screen's progress-bar step. Everything else of the mode (board, pieces, dialogs) calls
// these, so the rationing of three consecutive levels a day lives in one place.
//
// Every stored level id goes through LevelSequence, so a stored value outside 1-50 wraps into the
// cycle and no level outside 0-50 is ever asked for. Holds no state of its own.
#include <cstdint>
#include <string>

namespace Level {

class DailyChallenge {
  public:
    static constexpr int32_t kChallengesPerDay = 3;
    static constexpr int32_t kWinAward = 10;
    static constexpr int32_t kUnlockScore = 1000;
    static constexpr int32_t kProgressSteps = 20;

    struct Opening {
        int32_t levelId = 1;
        bool isGuideState = false;
    };
    // When the challenge scene starts: the level to play, the guide (level 0) until it was finished
    // once. Moves "NextLevelId" one on when it equals the level played, and stores a "PlayLevelId"
    // that was outside 1-50 as its wrapped value.
    static Opening OpenScene();

    struct Finish {
        int32_t challengeCount = 0;  // today's count including this one
        bool isDayComplete = false;  // the day's third: the day-complete dialog instead of the win dialog
    };
    // A daily level finished: pays the award, stores the level after it as "PlayLevelId", adds one
    // to "ChallengeCount" and to the game controller's endChallengeStars, and reports "level_finish".
    static Finish FinishLevel(int32_t levelId);
    // "L" + id in four digits + "_" + id in four digits: "L0007_0007".
    static std::string LevelFinishAction(int32_t levelId);

    enum class Entry { Locked, Enter, DoneForToday };
    // The challenge button: locked until the arcade unlock; otherwise enters while today's count is
    // below three, setting both star counters to it.
    static Entry PlayChallenge();

    // An arcade score is saved: 1000 or more unlocks the mode once. True when this call unlocked it.
    static bool UnlockByScore(int32_t score);

    // The bar's raise per step while it fills from startStars / 3 to count / 3 in twenty steps.
    static float ProgressBarStep(int32_t startStars, int32_t count);
};

}  // namespace Level
