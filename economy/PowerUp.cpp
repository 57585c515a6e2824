/*
 * Holds the fixed power-up table and answers lock questions from it.
 */
#include "economy/PowerUp.h"

#include <algorithm>

#include "screens/MainController.h"

namespace {

// Rows follow the enum's values, because InfoOf indexes without a check; each notice spells out
// its unlockLevel, so the two change together.
constexpr std::array<PowerUpInfo, 3> kInfo = {{
    {"hammer", &Core::Keys::Hammer, 16, 200, "This Powerup is Unlock on 16th Level."},
    {"direction", &Core::Keys::Direction, 31, 300, "This Powerup is Unlock on 31st Level."},
    {"bomb", &Core::Keys::Bomb, 46, 400, "This Powerup is Unlock on 46th Level."},
}};

}  // namespace

const PowerUpInfo& InfoOf(PowerUp powerUp) {
    return kInfo[static_cast<size_t>(powerUp)];
}

int32_t PowerUpLevel() {
    // Reached 20 while playing 31 gives 31: direction is unlocked, bomb (46) is not.
    return std::max(MainController::ReachedLevel(), MainController::LevelNum);
}

bool IsUnlocked(PowerUp powerUp) {
    return PowerUpLevel() >= InfoOf(powerUp).unlockLevel;
}
