#pragma once
// The game-over offer that stands between the end of an arcade game and the lose dialog. It stays
// until the player chooses: its back button and the back key close it, and when the close has ended
// the close callback (the normal end of the game) runs and the dialog is gone. It used to close
// itself as soon as it was shown, which left a button that could not be pressed in time. The offer
// of a second life by video comes with the rewarded videos; until then the dialog has no watch
// button, since a button that does nothing has no place on screen.
#include <functional>

#include "economy/GameOverAdDialogContext.h"
#include "engine/Button.h"
#include "screens/DialogT.h"

class GameOverAdDialog : public DialogT<GameOverAdDialogContext> {
  public:
    static void ShowDialog(std::function<void()> closeCallBack, std::function<void()> backLifeCallBack);

    engine::Ref<engine::Button> backButton;

    void CloseDialog();
    // The back key goes on to the end of the game as the back button does, never closing the offer
    // without its callback (which would leave the game with no end).
    bool HandleBackEvent() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool closing_ = false;
};
