#pragma once
// The "challenge" section of a scripted run's dump: what a player would see of the challenge in
// play, as JSON. The level played and whether it is the guide; the figure as the file's cell codes
// and as the cells' current types; every piece in level-file order with its id, whether it waits in
// the tray, the cells it covers and whether it was hinted; today's count and the coin balance.
#include <nlohmann/json.hpp>

#include "challenge/ChallengeRound.h"

namespace Level {

nlohmann::json ChallengeDump(const ChallengeRound& round);

}  // namespace Level
