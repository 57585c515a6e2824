#include "challenge/ChallengeUnlockDialog.h"

#include <string>

#include "audio/SoundManager.h"
#include "engine/ClickBindings.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace {

constexpr engine::ClickBinding<ChallengeUnlockDialog> kClicks[] = {
    {&ChallengeUnlockDialog::homeButton, &ChallengeUnlockDialog::GoHome},
    {&ChallengeUnlockDialog::closeButton, &ChallengeUnlockDialog::GoHome}};

}  // namespace

void ChallengeUnlockDialog::ShowDialog(int32_t score) {
    DialogUtil::ShowDialogWithContext<LoseDialogContext>("ChallengeUnlockDialog", LoseDialogContext(score));
}

void ChallengeUnlockDialog::Show() {
    Dialog::Show();
    if (scoreText) scoreText->text(std::to_string(dialogContext.score));
}

// The dialog waits for the player: the news that the challenge is open is the point of it, so it is
// not hurried away by a scene change of its own.
void ChallengeUnlockDialog::GoHome() {
    SoundManager::NormalButtonClick();
    LoadSceneUtil::LoadScene(SceneNames::Main);
}

void ChallengeUnlockDialog::OnEnable() {
    engine::Bind(*this, kClicks);
}

void ChallengeUnlockDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}
