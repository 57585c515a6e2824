// Every test runs with wiring mistakes fatal, as a debug build does: a test that walks into one stops
// with its message instead of passing on a half-built screen.
#include <gtest/gtest.h>

#include "engine/Wiring.h"

namespace {

class StopOnWiringMistakes : public testing::Environment {
  public:
    void SetUp() override { engine::Wiring::StopOnMistakes(true); }
};

const testing::Environment* const kStop = testing::AddGlobalTestEnvironment(new StopOnWiringMistakes);

}  // namespace
