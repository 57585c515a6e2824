#include "economy/GameOverAdDialog.h"

#include <utility>

#include "screens/DialogUtil.h"

void GameOverAdDialog::ShowDialog(std::function<void()> closeCallBack,
                                  std::function<void()> backLifeCallBack) {
    DialogUtil::ShowDialogWithContext<GameOverAdDialogContext>(
        "GameOverAdDialog", GameOverAdDialogContext(std::move(closeCallBack), std::move(backLifeCallBack)));
}

// The close is started first and the show after it: the close's fade ends the dialog 0.3 s later
// whatever the show does meanwhile, and only then does the game go on to its end.
void GameOverAdDialog::Show() {
    CloseDialog();
    Dialog::Show();
}

void GameOverAdDialog::CloseDialog() {
    Close(dialogContext.closeCallBack);
}

void GameOverAdDialog::OnEnable() {
    if (backButton) backButton->onClick.AddListener(this, &GameOverAdDialog::CloseDialog);
}

void GameOverAdDialog::OnDisable() {
    if (backButton) backButton->onClick.RemoveListener(this, &GameOverAdDialog::CloseDialog);
}
