#include "challenge/WinGuideDialog.h"

#include "audio/SoundManager.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

void WinGuideDialog::ShowDialog() {
    DialogUtil::ShowDialog("WinGuideDialog");
}

void WinGuideDialog::Next() {
    if (nextButton) nextButton->interactable(false);
    SoundManager::NormalButtonClick();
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
    if (nextButton) nextButton->onClick.AddListener(this, &WinGuideDialog::Next);
    if (homeButton) homeButton->onClick.AddListener(this, &WinGuideDialog::Back);
    if (closeButton) closeButton->onClick.AddListener(this, &WinGuideDialog::Back);
}

void WinGuideDialog::OnDisable() {
    if (nextButton) nextButton->onClick.RemoveListener(this, &WinGuideDialog::Next);
    if (homeButton) homeButton->onClick.RemoveListener(this, &WinGuideDialog::Back);
    if (closeButton) closeButton->onClick.RemoveListener(this, &WinGuideDialog::Back);
}
