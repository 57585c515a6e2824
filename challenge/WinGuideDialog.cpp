/*
 * Binds the three buttons while the dialog is enabled and turns each press into a click sound and
 * a scene load, keeping no state of its own.
 */
#include "challenge/WinGuideDialog.h"

#include "audio/SoundManager.h"
#include "engine/ClickBindings.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace {

constexpr engine::ClickBinding<WinGuideDialog> kClicks[] = {
    {&WinGuideDialog::nextButton, &WinGuideDialog::Next},
    {&WinGuideDialog::homeButton, &WinGuideDialog::Back},
    {&WinGuideDialog::closeButton, &WinGuideDialog::Back}};

}  // namespace

void WinGuideDialog::ShowDialog() {
    DialogUtil::ShowDialog("WinGuideDialog");
}

void WinGuideDialog::Next() {
    SoundManager::NormalButtonClick();
    // Next goes dead after its first press, so a second tap on it can't request the scene again.
    if (nextButton) nextButton->interactable(false);
    LoadSceneUtil::LoadScene(SceneNames::Game);
}

void WinGuideDialog::Back() {
    SoundManager::NormalButtonClick();
    LoadSceneUtil::LoadScene(SceneNames::Main);
}

bool WinGuideDialog::HandleBackEvent() {
    Back();
    return true;
}

void WinGuideDialog::OnEnable() {
    // The guide is won: the same fanfare as any other win.
    SoundManager::WinButtonClick();
    engine::Bind(*this, kClicks);
}

void WinGuideDialog::OnDisable() {
    // Takes the same table as OnEnable, so the two calls stay a matching pair.
    engine::Unbind(*this, kClicks);
}
