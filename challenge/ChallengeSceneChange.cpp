/*
 * Hands the given scene name to the scene manager unchanged.
 */
#include "challenge/ChallengeSceneChange.h"

#include "engine/Scene.h"

namespace Level {

void LeaveFor(std::string_view scene) {
    engine::SceneManager::LoadScene(scene);
}

}  // namespace Level
