#pragma once
// The process-wide holder of the daily challenge's progress stars. The home screen sets both counters
// to the day's count when the challenge mode is entered; every finished challenge raises
// endChallengeStars; the home screen's progress bar fills from the first to the second and sets both
// back to 0. The holder's object survives scene changes, so the counters outlive the challenge scene.
#include <cstdint>

#include "core/Singleton.h"

class GameController : public MonoSingleton<GameController> {
  public:
    // The live holder; when there is none, a new one on an object "GameController" that survives
    // scene changes (the persistent-object loader would make it; a scene entered directly, as scripted
    // runs and tests do, must still find one).
    static GameController& Acquire();

    int32_t startChallengeStars = 0;
    int32_t endChallengeStars = 0;
};
