#include "challenge/WinDialog.h"

#include <string>

#include "audio/SoundManager.h"
#include "challenge/DailyChallenge.h"
#include "core/Keys.h"
#include "engine/ClickBindings.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace {

constexpr engine::ClickBinding<WinDialog> kClicks[] = {{&WinDialog::nextButton, &WinDialog::Next},
                                                       {&WinDialog::homeButton, &WinDialog::Back},
                                                       {&WinDialog::closeButton, &WinDialog::Back}};

}  // namespace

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
    SoundManager::WinButtonClick();
    engine::Bind(*this, kClicks);
}

void WinDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}
