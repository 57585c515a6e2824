#include "screens/LevelLoader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Keys.h"
#include "engine/Log.h"
#include "engine/Routines.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace {
// The engine's load stops at this progress until it may activate the scene; the bar shows the
// share of that.
constexpr float kReadyProgress = 0.9f;
}  // namespace

bool LevelLoader::IsLoading() {
    const LevelLoader* loader = Instance();
    return loader && loader->requested_;
}

void LevelLoader::Start() {
    _instance = engine::Ref<LevelLoader>(this);
    if (loadingScene) loadingScene->SetActive(false);
}

void LevelLoader::OnDestroy() {
    if (_instance.Get() == this) _instance = {};
}

void LevelLoader::LoadLevel() {
    if (requested_ || LoadSceneUtil::IsLoading()) {
        engine::Log::Info("LevelLoader: a scene change is already under way; the play scene waits");
        return;
    }
    requested_ = true;
    if (captionText) captionText->text("Level " + std::to_string(std::max(1, Core::Keys::LevelNum.Get())));
    // Up from the press on: it takes the touches, so nothing else can be pressed during the wait.
    ShowProgress(0);
    if (loadingScene) loadingScene->SetActive(true);
    engine::Routines::After(*this, kWaitSeconds, [this] {
        if (engine::SceneManager::BuildIndexOf(SceneNames::PlayScene) < 0) {
            // Nothing would ever replace this screen: give it back to the player.
            engine::Log::Error("LevelLoader: the build list has no \"PlayScene\"; staying on this screen");
            requested_ = false;
            if (loadingScene) loadingScene->SetActive(false);
            return;
        }
        asyncLoad = engine::SceneManager::LoadSceneAsync(SceneNames::PlayScene);
    });
}

void LevelLoader::Update() {
    if (!asyncLoad || asyncLoad->isDone) return;
    if (loadingScene) loadingScene->SetActive(true);
    ShowProgress(asyncLoad->progress / kReadyProgress);
}

void LevelLoader::ShowProgress(float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    if (progressBar) progressBar->value(share);
    if (progressText) progressText->text(std::to_string(static_cast<int>(std::floor(share * 100))) + "%");
}
