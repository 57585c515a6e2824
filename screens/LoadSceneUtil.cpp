#include "screens/LoadSceneUtil.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "screens/LevelLoader.h"

void LoadSceneUtil::LoadScene(std::string_view sceneName) {
    if (LevelLoader::IsLoading()) {
        engine::Log::Info("LoadSceneUtil: \"" + std::string(sceneName) +
                          "\" ignored, the play scene is loading");
        return;
    }
    LoadSceneUtil* util = Instance();
    if (!util) {
        engine::SceneManager::LoadScene(sceneName);
        return;
    }
    util->Begin(sceneName);
}

bool LoadSceneUtil::IsLoading() {
    const LoadSceneUtil* util = Instance();
    return (util && util->phase_ != Phase::Idle) || LevelLoader::IsLoading();
}

void LoadSceneUtil::Awake() {
    if (!ClaimInstance()) return;
    engine::GameObject* curtain = gameObject()->Find(kCurtainName);
    curtainImage = curtain ? curtain->GetComponent<engine::Image>() : nullptr;
    if (!curtainImage)
        engine::Log::Warn("LoadSceneUtil: no child \"SceneCurtain\" with an image; no curtain");
    if (curtain) curtain->SetActive(false);
}

void LoadSceneUtil::Begin(std::string_view sceneName) {
    if (phase_ != Phase::Idle) {
        engine::Log::Info("LoadSceneUtil: \"" + std::string(sceneName) +
                          "\" ignored, a scene change is running");
        return;
    }
    target_ = std::string(sceneName);
    phase_ = Phase::Closing;
    if (engine::SceneManager::BuildIndexOf(target_) >= 0) engine::SceneManager::AnnounceScene(target_);
    if (!curtainImage) {
        Load();
        return;
    }
    curtainImage->gameObject()->SetActive(true);
    curtainImage->alpha(0);
    engine::Ref<LoadSceneUtil> self(this);
    fade_ =
        engine::Tweens::Fade(*curtainImage, 1, kFadeSeconds).SetEase(engine::Ease::Linear).SetUpdate(true);
    fade_.OnComplete([self] {
        if (self) self->Load();
    });
}

void LoadSceneUtil::Load() {
    phase_ = Phase::Loading;
    if (engine::SceneManager::BuildIndexOf(target_) < 0) {
        engine::Log::Error("LoadSceneUtil: there is no scene \"" + target_ +
                           "\" in the build list; staying here");
        Open();
        return;
    }
    engine::SceneManager::LoadScene(target_);
    loadFrame_ = engine::Time::frameCount();
    loadedAt_ = engine::Time::unscaledTime();
}

// The fade-out waits for the new scene's first whole frame: the frame that built it took as long as
// the building did, and a fade started in it would jump by that much. Then it waits for the scene's
// pictures, which the frames under the curtain make (the last drawn frame says whether they are all
// there), but not for longer than kMaxCoverSeconds.
void LoadSceneUtil::Update() {
    if (phase_ != Phase::Loading || engine::Time::frameCount() < loadFrame_ + 2) return;
    if (engine::Resources::CoveredReady() || engine::Time::unscaledTime() - loadedAt_ >= kMaxCoverSeconds)
        Open();
}

void LoadSceneUtil::Open() {
    phase_ = Phase::Opening;
    if (!curtainImage) {
        phase_ = Phase::Idle;
        return;
    }
    engine::Ref<LoadSceneUtil> self(this);
    fade_ =
        engine::Tweens::Fade(*curtainImage, 0, kFadeSeconds).SetEase(engine::Ease::Linear).SetUpdate(true);
    fade_.OnComplete([self] {
        if (!self) return;
        self->phase_ = Phase::Idle;
        if (curtainImage) curtainImage->gameObject()->SetActive(false);
    });
}
