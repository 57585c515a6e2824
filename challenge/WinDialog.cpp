#include "challenge/WinDialog.h"

#include <string>

#include "audio/SoundManager.h"
#include "challenge/DailyChallenge.h"
#include "core/Keys.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

void WinDialog::ShowDialog(int32_t money) {
    DialogUtil::ShowDialogWithContext<WinDialogContext>("WinDialog", WinDialogContext(money));
}

void WinDialog::Show() {
    Dialog::Show();
    if (coinCountText) coinCountText->text("+" + std::to_string(dialogContext.money));
}

void WinDialog::Next() {
    if (nextButton) nextButton->interactable(false);
    const bool moreToday = Core::Keys::ChallengeCount.Get() < Level::DailyChallenge::kChallengesPerDay;
    SoundManager::NormalButtonClick();
    LoadSceneUtil::LoadScene(moreToday ? SceneNames::Game : SceneNames::Main);
}

void WinDialog::Back() {
    SoundManager::NormalButtonClick();
    LoadSceneUtil::LoadScene(SceneNames::Main);
}

bool WinDialog::HandleBackEvent() {
    Back();
    return true;
}

void WinDialog::OnEnable() {
    if (nextButton) nextButton->onClick.AddListener(this, &WinDialog::Next);
    if (homeButton) homeButton->onClick.AddListener(this, &WinDialog::Back);
    if (closeButton) closeButton->onClick.AddListener(this, &WinDialog::Back);
}

void WinDialog::OnDisable() {
    if (nextButton) nextButton->onClick.RemoveListener(this, &WinDialog::Next);
    if (homeButton) homeButton->onClick.RemoveListener(this, &WinDialog::Back);
    if (closeButton) closeButton->onClick.RemoveListener(this, &WinDialog::Back);
}
