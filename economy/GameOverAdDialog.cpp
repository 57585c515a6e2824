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
    engine::Bind(*this, kClicks);
}

void GameOverAdDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}
