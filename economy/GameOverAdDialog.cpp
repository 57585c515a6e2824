/*
 * Sends both ways out of the offer, the back button and the back key, through CloseDialog, which
 * passes the context's close callback to Close a single time.
 */
#include "economy/GameOverAdDialog.h"

#include <utility>

#include "engine/ClickBindings.h"
#include "screens/DialogUtil.h"

namespace {

constexpr engine::ClickBinding<GameOverAdDialog> kClicks[] = {
    {&GameOverAdDialog::backButton, &GameOverAdDialog::CloseDialog}};

}  // namespace

void GameOverAdDialog::ShowDialog(std::function<void()> closeCallBack,
                                  std::function<void()> backLifeCallBack) {
    DialogUtil::ShowDialogWithContext<GameOverAdDialogContext>(
        "GameOverAdDialog", GameOverAdDialogContext(std::move(closeCallBack), std::move(backLifeCallBack)));
}

// A second press while the offer slides away would end the game twice.
void GameOverAdDialog::CloseDialog() {
    if (closing_) return;
    closing_ = true;
    // Disabling the button does not stop the back key; closing_ covers both.
    if (backButton) backButton->interactable(false);
    Close(dialogContext.closeCallBack);
}

bool GameOverAdDialog::HandleBackEvent() {
    CloseDialog();
    // Returns true even when CloseDialog ignored a repeated press.
    return true;
}

void GameOverAdDialog::OnEnable() {
    engine::Bind(*this, kClicks);
}

void GameOverAdDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}
