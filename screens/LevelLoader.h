#pragma once
// The home screen's way into a game behind a loading screen instead of the curtain: after a short
// wait (0.1 s of game time, so the press is seen and heard) the play scene loads asynchronously,
// and while it does the loading screen is shown with a bar that follows the load's own progress
// (the destination's pictures being made ready, engine/Scene.h). The play scene plays the level
// stored under "LevelNum", which the caption names. The new scene replaces the home screen, this
// loader with it.
//
// One load at a time: the loading screen is up from the press, takes every touch, and a second
// request (or one while the curtain runs) is ignored, so two scenes can never be asked for.
#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Text.h"

class LevelLoader : public engine::Behaviour {
  public:
    static constexpr float kWaitSeconds = 0.1f;

    static LevelLoader* Instance() { return _instance.Get(); }
    // A load has been asked for and the play scene has not replaced this screen yet.
    static bool IsLoading();

    // Set by the scene.
    engine::Ref<engine::GameObject> loadingScene;  // hidden until a load begins
    engine::Ref<engine::Slider> progressBar;       // 0 to 1 over the load; optional
    engine::Ref<engine::Text> progressText;        // "45%"; optional
    engine::Ref<engine::Text> captionText;         // what is loading: "Level 3"; optional

    std::shared_ptr<engine::AsyncOperation> asyncLoad;

    // Loads "PlayScene" behind the loading screen.
    void LoadLevel();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ShowProgress(float share);

    bool requested_ = false;
    static inline engine::Ref<LevelLoader> _instance;
};
