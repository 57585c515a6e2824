#include "challenge/WinDialog.h"

#include <string>

#include "audio/SoundManager.h"
#include "challenge/ChallengeSceneChange.h"
#include "challenge/DailyChallenge.h"
#include "core/Keys.h"
#include "screens/DialogUtil.h"

void WinDialog::ShowDialog(int32_t money) {
    DialogUtil::ShowDialogWithContext<WinDialogContext>("WinDialog", WinDialogContext(money));
}

void WinDialog::Show() {
    Dialog::Show();
    if (coinCountText) coinCountText->text("+" + std::to_string(dialogContext.money));
}

void WinDialog::Next() {
    SoundManager::NormalButtonClick();
    if (nextButton) nextButton->interactable(false);
    const bool moreToday = Core::Keys::ChallengeCount.Get() < Level::DailyChallenge::kChallengesPerDay;
    Level::LeaveFor(moreToday ? Level::kChallengeSceneName : Level::kHomeSceneName);
}

void WinDialog::Back() {
    SoundManager::NormalButtonClick();
    Level::LeaveFor(Level::kHomeSceneName);
}

bool WinDialog::HandleBackEvent() {
    Back();
    return true;
}

void WinDialog::OnEnable() {
    SoundManager::WinButtonClick();
    if (nextButton) nextButton->onClick.AddListener(this, &WinDialog::Next);
    if (homeButton) homeButton->onClick.AddListener(this, &WinDialog::Back);
    if (closeButton) closeButton->onClick.AddListener(this, &WinDialog::Back);
}

void WinDialog::OnDisable() {
    if (nextButton) nextButton->onClick.RemoveListener(this, &WinDialog::Next);
    if (homeButton) homeButton->onClick.RemoveListener(this, &WinDialog::Back);
    if (closeButton) closeButton->onClick.RemoveListener(this, &WinDialog::Back);
}
