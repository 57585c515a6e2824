#pragma once
// The "challenge" section of a scripted run's dump: what a player would see of the challenge in
// play, as JSON. The level played and whether it is the guide; the figure as the file's cell codes
// and as the cells' current types; every piece in level-file order with its id, whether it waits in
// the tray, the cells it covers, the cell its centre cell belongs on (`solution`, [row, column], as
// the level file gives it) and whether it was hinted, and, when the screen gives them, `rect`:
// [x, y, w, h] of the piece as drawn in the tray, in layout units, (x, y) its lower-left corner;
// today's count and the coin balance.
#include <nlohmann/json.hpp>
#include <span>

#include "challenge/ChallengeRound.h"
#include "engine/RectTransform.h"

namespace Level {

// `trayRects`: one per piece in level-file order, or empty when there is no screen.
nlohmann::json ChallengeDump(const ChallengeRound& round, std::span<const engine::Rect> trayRects = {});

}  // namespace Level
