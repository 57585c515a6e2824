#include "challenge/ChallengeSceneChange.h"

#include "audio/SoundManager.h"
#include "engine/Scene.h"

namespace Level {

void LeaveFor(std::string_view scene) {
    SoundManager::NormalButtonClick();
    engine::SceneManager::LoadScene(scene);
}

}  // namespace Level
