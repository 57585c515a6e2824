#include "economy/GameOverAdDialog.h"

#include <utility>

#include "screens/DialogUtil.h"

void GameOverAdDialog::ShowDialog(std::function<void()> closeCallBack,
                                  std::function<void()> backLifeCallBack) {
    DialogUtil::ShowDialogWithContext<GameOverAdDialogContext>(
        "GameOverAdDialog", GameOverAdDialogContext(std::move(closeCallBack), std::move(backLifeCallBack)));
}

// A second press while the offer slides away would end the game twice.
void GameOverAdDialog::CloseDialog() {
    if (closing_) return;
    closing_ = true;
    if (backButton) backButton->interactable(false);
    Close(dialogContext.closeCallBack);
}

bool GameOverAdDialog::HandleBackEvent() {
    CloseDialog();
    return true;
}

void GameOverAdDialog::OnEnable() {
    if (backButton) backButton->onClick.AddListener(this, &GameOverAdDialog::CloseDialog);
}

void GameOverAdDialog::OnDisable() {
    if (backButton) backButton->onClick.RemoveListener(this, &GameOverAdDialog::CloseDialog);
}
