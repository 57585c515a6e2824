#pragma once
// For the length of a scope, wiring mistakes behave as in a release build (logged, and the run goes
// on) instead of stopping the test: for tests of that release behaviour.
#include "engine/Wiring.h"

class ReleaseWiring {
  public:
    ReleaseWiring() { engine::Wiring::StopOnMistakes(false); }
    ~ReleaseWiring() { engine::Wiring::StopOnMistakes(true); }
    ReleaseWiring(const ReleaseWiring&) = delete;
    ReleaseWiring& operator=(const ReleaseWiring&) = delete;
};
