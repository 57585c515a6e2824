/*
 * Plays the win sound and pops up a row of coins when the dialog is enabled, while its text shows
 * the amount from the dialog context. After that the player decides: both buttons and the back key
 * run through Back, which loads the main scene. The coins form a chain in which one AddCoin call
 * schedules the next, and their number does not depend on the amount.
 */
#include "challenge/CompletedChallengeDialog.h"

#include <string>

#include "audio/SoundManager.h"
#include "engine/ClickBindings.h"
#include "engine/Routines.h"
#include "engine/Tweens.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace {

constexpr engine::ClickBinding<CompletedChallengeDialog> kClicks[] = {
    {&CompletedChallengeDialog::homeButton, &CompletedChallengeDialog::Back},
    {&CompletedChallengeDialog::closeButton, &CompletedChallengeDialog::Back}};

}  // namespace

namespace {
constexpr float kCoinSpacing = 110;
constexpr float kCoinPopSeconds = 0.2f;
}  // namespace

void CompletedChallengeDialog::ShowDialog(int32_t money) {
    DialogUtil::ShowDialogWithContext<WinDialogContext>("CompletedChallengeDialog", WinDialogContext(money));
}

void CompletedChallengeDialog::Show() {
    Dialog::Show();
    if (coinText) coinText->text("+" + std::to_string(dialogContext.money));
}

void CompletedChallengeDialog::Back() {
    SoundManager::NormalButtonClick();
    LoadSceneUtil::LoadScene(SceneNames::Main);
}

bool CompletedChallengeDialog::HandleBackEvent() {
    Back();
    return true;
}

void CompletedChallengeDialog::OnEnable() {
    // The day's last challenge is won: the same fanfare as any other win.
    SoundManager::WinButtonClick();
    engine::Bind(*this, kClicks);
    engine::Routines::After(*this, kCoinInterval, [this] { AddCoin(0); });
}

void CompletedChallengeDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}

void CompletedChallengeDialog::AddCoin(int index) {
    engine::GameObject* parent = coinRow ? coinRow.Get() : gameObject();
    if (engine::GameObject* coin = engine::Instantiate(coinPre, parent)) {
        // Centres the row on x = 0: with five coins the middle index is 2, so index 0 lands at
        // -220, index 2 at 0 and index 4 at 220.
        const float x = (static_cast<float>(index) - (kCoinCount - 1) / 2.0f) * kCoinSpacing;
        coin->rectTransform().localPosition({x, 0});
        coin->rectTransform().localScale(0);
        engine::Tweens::Scale(coin->rectTransform(), 1, kCoinPopSeconds).SetEase(engine::Ease::OutBack);
    }
    // Outside the test above, so a coin that could not be made leaves a gap and the chain still
    // runs on to the last index.
    if (index + 1 < kCoinCount)
        engine::Routines::After(*this, kCoinInterval, [this, index] { AddCoin(index + 1); });
}
