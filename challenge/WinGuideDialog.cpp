#include "challenge/WinGuideDialog.h"

#include "audio/SoundManager.h"
#include "challenge/ChallengeSceneChange.h"
#include "screens/DialogUtil.h"

void WinGuideDialog::ShowDialog() {
    DialogUtil::ShowDialog("WinGuideDialog");
}

void WinGuideDialog::Next() {
    SoundManager::NormalButtonClick();
    if (nextButton) nextButton->interactable(false);
    Level::LeaveFor(Level::kChallengeSceneName);
}

void WinGuideDialog::Back() {
    SoundManager::NormalButtonClick();
    Level::LeaveFor(Level::kHomeSceneName);
}

bool WinGuideDialog::HandleBackEvent() {
    Back();
    return true;
}

void WinGuideDialog::OnEnable() {
    // The guide is won: the same fanfare as any other win.
    SoundManager::WinButtonClick();
    if (nextButton) nextButton->onClick.AddListener(this, &WinGuideDialog::Next);
    if (homeButton) homeButton->onClick.AddListener(this, &WinGuideDialog::Back);
    if (closeButton) closeButton->onClick.AddListener(this, &WinGuideDialog::Back);
}

void WinGuideDialog::OnDisable() {
    if (nextButton) nextButton->onClick.RemoveListener(this, &WinGuideDialog::Next);
    if (homeButton) homeButton->onClick.RemoveListener(this, &WinGuideDialog::Back);
    if (closeButton) closeButton->onClick.RemoveListener(this, &WinGuideDialog::Back);
}
