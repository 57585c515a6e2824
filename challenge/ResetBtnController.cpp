#include "challenge/ResetBtnController.h"

#include "audio/SoundManager.h"
#include "challenge/LevelController.h"
#include "engine/GameObject.h"

namespace Level {

void ResetBtnController::Start() {
    if (!resetBtn) resetBtn = gameObject()->GetComponent<engine::Button>();
    if (resetBtn) resetBtn->onClick.AddListener(this, &ResetBtnController::OnResetClick);
}

void ResetBtnController::OnDestroy() {
    if (resetBtn) resetBtn->onClick.RemoveListener(this, &ResetBtnController::OnResetClick);
}

void ResetBtnController::OnResetClick() {
    SoundManager::NormalButtonClick();
    if (LevelController* controller = LevelController::Instance()) controller->ResetPieces();
}

}  // namespace Level
