#pragma once
// The win of a game, in two uses.
//
// A finished daily puzzle that is not the day's third: the puzzle's coins were paid when it was
// finished; the dialog only shows them and pays nothing itself, and it leaves the Levels progress
// alone. Next opens the next puzzle while today's count is below three, else goes home; home and
// close go to "Main".
//
// A won level (opened on a board scene): "Level N Completed" and +50 coins. The first press of any
// button pays the 50 coins and opens the next level on the map, exactly once; Next flies the coins
// in five tens and then loads the next level's theme scene with that level's target from the table,
// home and close pay at once and go to "Main". The map's last level has no Next.
//
// Every button stops after the first press; the back key goes home.
#include <cstdint>
#include <vector>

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
    engine::Ref<engine::GameObject> targetpos;  // where the coins of a won level fly to
    const engine::Template* coinPre = nullptr;
    std::vector<int32_t> levelTargets;  // the map's level targets, level i at index i - 1

    static constexpr int32_t kLevelReward = 50;
    static constexpr int32_t kCoinCount = 5;
    static constexpr float kCoinInterval = 0.1f;
    static constexpr float kLoadAfterCoins = 1.0f;

    using Dialog::Show;
    void Show() override;
    void Next();
    void Back();
    bool HandleBackEvent() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Opened over a board scene: the win of a level, not of a puzzle.
    static bool IsLevelWin();
    // False when a button has already been pressed; otherwise stops every button.
    bool FirstPress();
    // The next level on the map, stored once; the coins are paid by the caller.
    void UnlockNextLevel();
    void FlyCoin(int index);

    bool pressed_ = false;
};
