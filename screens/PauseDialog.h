#pragma once
// The board's pause window: continue, retry, home, and the sound and music switches (the stored
// "Sound" and "Music", shown on the switches' icons). The board itself lies above the screens, so
// the scene's template connects what the window asks of it: saving the game and the best score,
// reporting the game as over, calling off a game end that is counting down, and a new game.
//
// Each of continue, retry and home acts once: a second press while the window goes changes nothing.
// Retry starts the new game once the window has slid away (0.3 s); home saves before the curtain.
// Both first ask for an interstitial ad, which plays over whatever comes next.
#include <functional>
#include <string_view>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "screens/Dialog.h"

class PauseDialog : public Dialog {
  public:
    static constexpr std::string_view kName = "PauseDialog";

    // Opens the window unless it is already showing (a second pause changes nothing).
    static void ShowDialog();

    engine::Ref<engine::Button> homeButton, retryButton, continueButton, backButton, musicButton, soundButton;
    engine::Ref<engine::Image> musicImage, soundImage;  // the switches' icons
    const engine::Sprite* SoundOnImg = nullptr;
    const engine::Sprite* SoundOffImg = nullptr;
    const engine::Sprite* MusicOnImg = nullptr;
    const engine::Sprite* MusicOffImg = nullptr;

    // What the board does for the window; set by the template.
    std::function<void()> saveGame;        // the game in progress and the best score
    std::function<void()> reportGameOver;  // the game counts as over for the platform
    std::function<void()> cancelGameEnd;   // a game end counting down must not reach the new game
    std::function<void()> resetGame;       // a new game on the same board
    // Leaving the game (retry or home) is where an interstitial ad plays; the ads live above the
    // screens, so the template connects it.
    std::function<void()> showInterstitial;

    void Show() override;
    void InitSetting();
    void SoundOnClick();
    void MusicOnClick();
    void Continue();
    void Retry();
    void GoHome();
    void UpdateSprite() {}

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool acted_ = false;  // continue, retry or home was pressed
};
