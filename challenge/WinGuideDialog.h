#pragma once
// The dialog of the finished guide level: no coins, only the way on. Next opens the first daily
// puzzle ("Game"), home and close go to "Main". It waits for the player; the back key goes home.
#include "engine/Button.h"
#include "screens/Dialog.h"

class WinGuideDialog : public Dialog {
  public:
    static void ShowDialog();

    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> closeButton;

    void Next();
    void Back();
    bool HandleBackEvent() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
