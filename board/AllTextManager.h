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
#include <optional>

#include "core/Singleton.h"
#include "economy/PowerUp.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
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
    // The armed power-up; at most one is set. A power-up can be armed without its stock having been
    // taken (locked, or none left, while its panel shows); only a taken one is given back or breaks.
    bool IsBombUse = false;
    bool IsDirectionUse = false;
    bool IsHammerUse = false;

    // The power-ups' panels: the purchase offer, the notice of the level that unlocks it.
    engine::Ref<engine::GameObject> PowerPurchasePanel;
    engine::Ref<engine::GameObject> UnlockOnLevelPanel;
    // The power-up bar: the buttons, and each one's stock badge (child 0: the mark of an empty stock,
    // child 1: the count). A badge's parent's first child is the highlight shown while it is armed.
    engine::Ref<engine::Button> HammerButton;
    engine::Ref<engine::Button> DirectionButton;
    engine::Ref<engine::Button> BombButton;
    engine::Ref<engine::GameObject> HammerNumObj;
    engine::Ref<engine::GameObject> DirectionNumObj;
    engine::Ref<engine::GameObject> BombNumObj;
    // What a power-up's tap plays where the block was, under ParticleParent; each may be absent.
    const engine::Template* HammerParticle = nullptr;
    const engine::Template* DirectionParticle = nullptr;
    const engine::Template* BombParticle = nullptr;
    engine::Ref<engine::GameObject> ParticleParent;

    // The power-up buttons: give back an armed power-up whose stock was taken, arm this one and take
    // one from its stock, or show why not (the unlock notice, the purchase offer).
    void HammerPowerClick();
    void DirectionPowerClick();
    void BombPowerClick();
    // The armed power-up, hammer before direction before bomb when several flags are set.
    std::optional<PowerUp> Armed() const;
    // The power-up a tap on a board block uses: the armed one, whose stock is taken now if arming
    // could not (it was bought or won by a video since); it is disarmed. Nothing when none is armed,
    // or it is still locked or out of stock, and then the flags stay as they are.
    std::optional<PowerUp> TakeArmedForTap();
    // Clears the three flags; nothing is given back (the panels' close buttons).
    void ClearArmed();
    // The power-up's effect at a world position.
    void PlayEffect(PowerUp powerUp, engine::Vec2 worldPosition);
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
    // Hides the panel the back key closes first: the purchase offer, else the unlock notice (both
    // disarm, as their close buttons do), else the not-enough-coins notice; false when none shows.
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
    void OnDestroy() override;

  private:
    void ShowTargets();
    void ShowTurnButtons();
    void Arm(PowerUp powerUp);
    void ShowPowerUpBar();
    // Gives an armed power-up whose stock was taken back to it, and disarms.
    void GiveBackArmed();
    bool& FlagOf(PowerUp powerUp);

    bool won_ = false;
    bool armedTaken_ = false;  // the armed power-up's stock has been taken
};
