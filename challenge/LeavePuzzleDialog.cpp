/*
 * Puts the leave question to the player and acts on the answer: two buttons only close the dialog,
 * the third loads the main scene. The buttons are bound while the dialog is enabled and unbound
 * when it is disabled.
 */
#include "challenge/LeavePuzzleDialog.h"

#include "audio/SoundManager.h"
#include "engine/ClickBindings.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace Level {

namespace {
constexpr engine::ClickBinding<LeavePuzzleDialog> kClicks[] = {
    {&LeavePuzzleDialog::stayButton, &LeavePuzzleDialog::Stay},
    {&LeavePuzzleDialog::closeButton, &LeavePuzzleDialog::Stay},
    {&LeavePuzzleDialog::leaveButton, &LeavePuzzleDialog::Leave}};
}  // namespace

void LeavePuzzleDialog::ShowDialog() {
    DialogUtil::ShowDialog("LeavePuzzleDialog");
}

void LeavePuzzleDialog::Stay() {
    SoundManager::NormalButtonClick();
    Close();
}

void LeavePuzzleDialog::Leave() {
    SoundManager::NormalButtonClick();
    // Disabled before the load is requested, so a second press cannot request it again.
    if (leaveButton) leaveButton->interactable(false);
    LoadSceneUtil::LoadScene(SceneNames::Main);
}

void LeavePuzzleDialog::OnEnable() {
    engine::Bind(*this, kClicks);
}

void LeavePuzzleDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}

}  // namespace Level
