#include "challenge/ChallengeSceneChange.h"

#include "audio/EffectCue.h"
#include "engine/Scene.h"

namespace Level {

void LeaveFor(std::string_view scene) {
    EffectCue::Play(EffectCue::Button);
    engine::SceneManager::LoadScene(scene);
}

}  // namespace Level
