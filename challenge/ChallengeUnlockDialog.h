#pragma once
// The dialog of the first arcade game that reaches 1000 points: the daily challenge is now open. It
// shows the game's score and waits for its home or close button, which both lead home.
#include <cstdint>

#include "economy/LoseDialogContext.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "screens/DialogT.h"

class ChallengeUnlockDialog : public DialogT<LoseDialogContext> {
  public:
    static void ShowDialog(int32_t score);

    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> scoreText;

    using Dialog::Show;
    void Show() override;

    void GoHome();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
