#pragma once
// The dialog of the day's third finished puzzle: today's challenges are done. It shows the puzzle's
// coins (paid when it was finished; the five coins that pop up one by one are only a picture) and
// waits for its home or close button, which both go to "Main". The back key goes home.
#include <cstdint>

#include "challenge/WinDialogContext.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "screens/DialogT.h"

class CompletedChallengeDialog : public DialogT<WinDialogContext> {
  public:
    static constexpr int kCoinCount = 5;
    static constexpr float kCoinInterval = 0.1f;

    static void ShowDialog(int32_t money);

    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> coinRow;  // where the coin copies appear, side by side
    const engine::Template* coinPre = nullptr;

    using Dialog::Show;
    void Show() override;
    void Back();
    bool HandleBackEvent() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void AddCoin(int index);
};
