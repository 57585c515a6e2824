/*
 * Prepares MainController's statics for one level and picks its theme scene, without loading it.
 */
#include "content/LevelStart.h"

#include "content/LevelTargets.h"
#include "screens/MainController.h"
#include "screens/SceneNames.h"

namespace content {

std::string_view EnterLevel(int32_t level) {
    MainController::Playmode = MainController::PlayMode::Level;
    MainController::LevelNum = level;
    // Clamped lookup: 60 gets level 56's 115.
    MainController::TotalTarget = LevelTargetOf(level);
    return SceneNames::ThemeOfLevel(level);
}

}  // namespace content
