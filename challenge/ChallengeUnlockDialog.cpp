#include "challenge/ChallengeUnlockDialog.h"

#include <string>

#include "audio/SoundManager.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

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
    if (homeButton) homeButton->onClick.AddListener(this, &ChallengeUnlockDialog::GoHome);
    if (closeButton) closeButton->onClick.AddListener(this, &ChallengeUnlockDialog::GoHome);
}

void ChallengeUnlockDialog::OnDisable() {
    if (homeButton) homeButton->onClick.RemoveListener(this, &ChallengeUnlockDialog::GoHome);
    if (closeButton) closeButton->onClick.RemoveListener(this, &ChallengeUnlockDialog::GoHome);
}
