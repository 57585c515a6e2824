#pragma once
// The level state of a board scene: the paid turn, the exit prompt, and the Levels target — how many
// heart and crown blocks the level asks to break (MainController::TotalTarget), how many pieces have
// carried so far and how many the board has broken. It shows what is left on the target display
// (never below 0) and declares the level won once, the moment both counts reach the target: the
// board stops and the win dialog opens. Arcade has a target of 0, so it is never won.
//
// The turn is bought with the rotate button and lasts until a piece lands: meanwhile each tray slot
// that holds a piece shows its turn button. The back key, with no dialog open, hides a shown panel
// first and otherwise toggles the exit prompt, whose Yes keeps the game as the pause window's Home.
#include <array>
#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class AllTextManager : public MonoSingleton<AllTextManager> {
  public:
    // The turn power-up has been bought and not yet used up by a landing.
    static inline bool IsRotate = false;
    static constexpr int32_t kTurnPrice = 60;  // coins

    int32_t HeartBlockGenerateNum = 0;
    int32_t TaajBlockGenerateNum = 0;
    int32_t HeartBlockBrokenNum = 0;
    int32_t TaajBlockBrokenNum = 0;
    bool IsStarted = false;
    bool iswinSound = false;
    // The armed power-up; at most one is set.
    bool IsBombUse = false;
    bool IsDirectionUse = false;
    bool IsHammerUse = false;

    // Set by the scene; each may be absent.
    engine::Ref<engine::Text> TopHeartNumText;
    engine::Ref<engine::Text> TopTaajNumText;
    engine::Ref<engine::GameObject> ArcadeTarget;  // what only Arcade shows
    engine::Ref<engine::GameObject> LevelsTarget;  // the target display of Levels
    // The not-enough-coins panel the refresh shows.
    engine::Ref<engine::GameObject> CoinsNotEnoughPanel;
    // What the win opens (the win dialog); the scene connects it, the board knows no dialogs above it.
    std::function<void()> onLevelWon;

    // The paid turn: the rotate button, and one turn button per tray slot, left to right.
    engine::Ref<engine::Button> RotateBtn;
    std::array<engine::Ref<engine::Button>, 3> RotateBtns;
    // The exit prompt and its two buttons.
    engine::Ref<engine::GameObject> ExitScreen;
    engine::Ref<engine::Button> ExitYesBtn;
    engine::Ref<engine::Button> ExitNoBtn;

    void RotateBtnClick();
    // The turn buttons of the left, middle and right tray slots.
    void TurnLeftPiece();
    void TurnMiddlePiece();
    void TurnRightPiece();
    void ExitpanelYesClick();
    void ExitPanelNoCLick();
    // The back key on the board when no dialog took it: a panel that is showing is hidden, else the
    // exit prompt opens or closes.
    void OnBackKey();
    // Hides the panel the back key closes first (the not-enough-coins notice); false when none shows.
    bool HideShownPanel();

    // A new game on the same board: target not started, no turn bought, all four counts 0.
    void Restart();
    // Blocks still to break towards the target, never below 0.
    int32_t HeartsLeft() const;
    int32_t CrownsLeft() const;
    // Both counts have reached a target above 0.
    bool TargetReached() const;
    // The level has been declared won in this game.
    bool Won() const { return won_; }
    // Declares the win if the target has just been reached: true only on that call. The board calls
    // it right after a landing, before its end test, so a landing that wins never ends the game too;
    // every frame catches what power-ups break.
    bool CheckWin();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ShowTargets();
    void ShowTurnButtons();

    bool won_ = false;
};
