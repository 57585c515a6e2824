#pragma once
// Asked when the back key would leave a challenge puzzle that has pieces on the board: leaving throws
// the placed pieces away, so the player confirms it. Stay (and the back key, and the close button)
// closes the question and the puzzle goes on as it was; Leave goes home.
#include "engine/Button.h"
#include "screens/Dialog.h"

namespace Level {

class LeavePuzzleDialog : public Dialog {
  public:
    static void ShowDialog();

    engine::Ref<engine::Button> stayButton;
    engine::Ref<engine::Button> leaveButton;
    engine::Ref<engine::Button> closeButton;

    void Stay();
    void Leave();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Level
