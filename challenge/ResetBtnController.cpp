/*
 * Ties the button's click to the level controller's reset for as long as the component lives:
 * Start binds and OnDestroy unbinds through the same table.
 */
#include "challenge/ResetBtnController.h"

#include "audio/SoundManager.h"
#include "challenge/LevelController.h"
#include "engine/ClickBindings.h"
#include "engine/GameObject.h"

namespace {

constexpr engine::ClickBinding<Level::ResetBtnController> kClicks[] = {
    {&Level::ResetBtnController::resetBtn, &Level::ResetBtnController::OnResetClick}};

}  // namespace

namespace Level {

void ResetBtnController::Start() {
    // A button set beforehand wins; otherwise the one on this object is used, and it must be found
    // before binding.
    if (!resetBtn) resetBtn = gameObject()->GetComponent<engine::Button>();
    engine::Bind(*this, kClicks);
}

void ResetBtnController::OnDestroy() {
    engine::Unbind(*this, kClicks);
}

void ResetBtnController::OnResetClick() {
    SoundManager::NormalButtonClick();
    // Without a controller the click sounds but resets nothing.
    if (LevelController* controller = LevelController::Instance()) controller->ResetPieces();
}

}  // namespace Level
