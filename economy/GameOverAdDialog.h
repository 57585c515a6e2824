#pragma once
// The game-over offer that stands between the end of an arcade game and the lose dialog. It closes
// itself as soon as it is shown: its close animation wins over the show, and when it ends the close
// callback (the normal end of the game) runs and the dialog is gone. Its back button closes it the same
// way. The offer of a second life by video comes with the rewarded videos; until then the dialog has
// no watch button, since a button that does nothing has no place on screen.
#include <functional>

#include "economy/GameOverAdDialogContext.h"
#include "engine/Button.h"
#include "screens/DialogT.h"

class GameOverAdDialog : public DialogT<GameOverAdDialogContext> {
  public:
    static void ShowDialog(std::function<void()> closeCallBack, std::function<void()> backLifeCallBack);

    engine::Ref<engine::Button> backButton;

    using Dialog::Show;
    void Show() override;

    void CloseDialog();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
