/*
 * Gathers one JSON object from the board's live state, the static mode and target, and the stored
 * power-up counts.
 */
#include "board/LevelDump.h"

#include "board/AllTextManager.h"
#include "core/Keys.h"
#include "screens/MainController.h"

namespace {

// The flags are tested in a fixed order, so hammer wins if several are set; with none set the
// value is null.
nlohmann::json Armed(const AllTextManager& state) {
    if (state.IsHammerUse) return "hammer";
    if (state.IsDirectionUse) return "direction";
    if (state.IsBombUse) return "bomb";
    return nullptr;
}

}  // namespace

nlohmann::json LevelDump() {
    const AllTextManager* state = AllTextManager::Instance();
    if (!state) return nullptr;
    const bool levels = MainController::Playmode == MainController::PlayMode::Level;
    // Outside Levels mode the number is reported as 0, whatever LevelNum still holds.
    return {{"number", levels ? MainController::LevelNum : 0},
            {"target", MainController::TotalTarget},
            {"hearts", state->HeartsLeft()},
            {"crowns", state->CrownsLeft()},
            {"won", state->Won()},
            {"hammer", Core::Keys::Hammer.Get()},
            {"direction", Core::Keys::Direction.Get()},
            {"bomb", Core::Keys::Bomb.Get()},
            {"armed", Armed(*state)}};
}
