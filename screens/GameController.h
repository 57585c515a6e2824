#pragma once
// The process-wide holder of the daily challenge's progress stars. The home screen sets both counters
// to the day's count when the challenge mode is entered; every finished challenge raises
// endChallengeStars; the home screen's progress bar fills from the first to the second and sets both
// back to 0. One holder per process, surviving scene changes, so the counters outlive the challenge
// scene; a second copy removes itself.
#include <cstdint>

#include "core/ProcessSingleton.h"

class GameController : public ProcessSingleton<GameController> {
  public:
    // The live holder; when there is none, a new one on an object "GameController" (the persistent
    // objects' loader makes one in every scene of the game; a test's bare scene must still find one).
    static GameController& Acquire();

    int32_t startChallengeStars = 0;
    int32_t endChallengeStars = 0;
};
