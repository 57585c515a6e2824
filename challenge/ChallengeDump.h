#pragma once
// The "challenge" section of a scripted run's dump: what a player would see of the challenge in
// play, as JSON. The level played and whether it is the guide; the figure as the file's cell codes
// and as the cells' current types; every piece in level-file order with its id, whether it waits in
// the tray, the cells it covers, the cell its centre cell belongs on (`solution`, [row, column], as
// the level file gives it) and whether it was hinted; today's count and the coin balance. When there
// is a screen, in its layout units: the figure's `rect` and each piece's `rect` as drawn in the tray,
// both [x, y, w, h] with (x, y) the lower-left corner, and each piece's `anchor` [x, y], its drop
// point (while it is held, the point that picks the cell it would land on), so a script can drag by
// what is drawn rather than by fixed places.
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "challenge/ChallengeRound.h"
#include "engine/RectTransform.h"

namespace Level {

// What the screen adds; the lists one entry per piece in level-file order, or empty.
struct ChallengeScreenView {
    std::span<const engine::Rect> trayRects;
    std::span<const engine::Vec2> anchors;
    std::optional<engine::Rect> figureRect;
};

nlohmann::json ChallengeDump(const ChallengeRound& round, const ChallengeScreenView& screen = {});

}  // namespace Level
