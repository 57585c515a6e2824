#pragma once
// The arcade screen around the board: score, best score and coin balance, the refresh button, the
// three tray slot holders, the board-size emblem, and the shake of the board after a big clear.
// Minimising the window during a game opens the pause window.
#include <array>
#include <cstdint>

#include "board/GameModel.h"
#include "core/Singleton.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/Tween.h"

class MainGameUIController : public MonoSingleton<MainGameUIController> {
  public:
    engine::Ref<engine::Text> currentScoreText;
    engine::Ref<engine::Text> highterScoreText;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> coinBtn;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Button> refreshBtn;
    engine::Ref<engine::GameObject> trophyImage;
    engine::Ref<engine::Image> midImage;
    std::array<engine::Ref<engine::GameObject>, 3> widgetsPosition;

    void UpdateScore(int32_t currentScore, int32_t higherScore);
    void UpdateCoin(int32_t val);
    void ChangeMidImage(GameModel model);
    void BackGame();
    void OnShopClick() {}
    void RefreshClick();
    // The refresh itself: three new waiting pieces for 60 coins (what the tip panel's OK does too).
    static void BuyNewPieces();
    void RemoveAllWidget();
    void Shake(float timeDelay);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    bool subscribed_ = false;
    engine::Tween viewShake_, trophyShake_;  // the shake under way, if any
};
