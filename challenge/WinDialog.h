#pragma once
// The result of a finished daily puzzle that is not the day's third. The puzzle's coins were paid when
// it was finished; the dialog only shows them and pays nothing itself, and it leaves the Levels
// progress alone. Next opens the next puzzle while today's count is below three, else goes home; home
// and close go to "Main". A second press of Next is impossible. The back key goes home.
//
// Only the challenge's use is built here; the Levels board's win (its coin flight, the next level's
// theme scene) comes with that board's end-of-game work.
#include <cstdint>

#include "challenge/WinDialogContext.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "screens/DialogT.h"

class WinDialog : public DialogT<WinDialogContext> {
  public:
    static void ShowDialog(int32_t money);

    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> coinCountText;
    engine::Ref<engine::Text> TitleText;

    using Dialog::Show;
    void Show() override;
    void Next();
    void Back();
    bool HandleBackEvent() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
