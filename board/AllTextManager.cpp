/*
 * Runs a board scene's win test, target display, paid turn and exit prompt. Button clicks are
 * bound while the component is enabled, and Update tests for the win first, then refreshes the
 * displays from the counts and flags. BurloBlock raises the broken counts when a heart or crown
 * leaves the board; CheckWin compares them with MainController::TotalTarget and stops the board on
 * a win. Turning pieces and saving are left to MainGameController, which is looked up at each use
 * and skipped when absent.
 */
#include "board/AllTextManager.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "board/MainGameController.h"
#include "core/UserData.h"
#include "economy/LoseDialog.h"
#include "engine/ClickBindings.h"
#include "engine/Log.h"
#include "screens/LoadSceneUtil.h"
#include "screens/MainController.h"
#include "screens/SceneNames.h"

namespace {

constexpr engine::ClickBinding<AllTextManager> kClicks[] = {
    {&AllTextManager::HammerButton, &AllTextManager::HammerPowerClick},
    {&AllTextManager::DirectionButton, &AllTextManager::DirectionPowerClick},
    {&AllTextManager::BombButton, &AllTextManager::BombPowerClick},
    {&AllTextManager::RotateBtn, &AllTextManager::RotateBtnClick},
    {&AllTextManager::ExitYesBtn, &AllTextManager::ExitpanelYesClick},
    {&AllTextManager::ExitNoBtn, &AllTextManager::ExitPanelNoCLick}};

// Turn button k turns the piece of tray slot k.
constexpr void (AllTextManager::*kTurnSlot[3])() = {
    &AllTextManager::TurnLeftPiece, &AllTextManager::TurnMiddlePiece, &AllTextManager::TurnRightPiece};

}  // namespace

// IsRotate is static and would outlive the scene, so a turn bought on an earlier board has to be
// dropped here.
void AllTextManager::Awake() {
    IsStarted = false;
    IsRotate = false;
    iswinSound = false;
    won_ = false;
}

void AllTextManager::OnEnable() {
    engine::Bind(*this, kClicks);
    for (size_t slot = 0; slot < RotateBtns.size(); ++slot)
        if (RotateBtns[slot]) RotateBtns[slot]->onClick.AddListener(this, kTurnSlot[slot]);
}

// Takes off what OnEnable added; otherwise switching the object off and on could leave two
// listeners on a button, and one tap would turn a piece twice.
void AllTextManager::OnDisable() {
    engine::Unbind(*this, kClicks);
    for (size_t slot = 0; slot < RotateBtns.size(); ++slot)
        if (RotateBtns[slot]) RotateBtns[slot]->onClick.RemoveListener(this, kTurnSlot[slot]);
}

void AllTextManager::Start() {
    const bool levels = MainController::Playmode == MainController::PlayMode::Level;
    if (ArcadeTarget) ArcadeTarget->SetActive(!levels);
    if (LevelsTarget) LevelsTarget->SetActive(levels);
    ShowTargets();
}

void AllTextManager::Restart() {
    IsStarted = false;
    IsRotate = false;
    won_ = false;
    HeartBlockGenerateNum = TaajBlockGenerateNum = 0;
    HeartBlockBrokenNum = TaajBlockBrokenNum = 0;
}

// More can be broken than the target asks: with a target of 5 and 7 hearts broken, 5 - 7 = -2
// shows as 0.
int32_t AllTextManager::HeartsLeft() const {
    return std::max(0, MainController::TotalTarget - HeartBlockBrokenNum);
}

int32_t AllTextManager::CrownsLeft() const {
    return std::max(0, MainController::TotalTarget - TaajBlockBrokenNum);
}

// Both counts must be there: a target of 5 with 5 hearts and 4 crowns is not a win. Without the
// test for a target above 0, Arcade's 0 >= 0 would win at once.
bool AllTextManager::TargetReached() const {
    const int32_t target = MainController::TotalTarget;
    return target > 0 && HeartBlockBrokenNum >= target && TaajBlockBrokenNum >= target;
}

bool AllTextManager::CheckWin() {
    const int32_t target = MainController::TotalTarget;
    if (!IsStarted && HeartBlockBrokenNum < target && TaajBlockBrokenNum < target) IsStarted = true;
    if (won_ || !TargetReached()) return false;
    engine::Log::Info("WIn");
    IsStarted = false;
    // Set before the board and the callback are told, so a CheckWin reached from either of them
    // returns false.
    won_ = true;
    if (MainGameController* board = MainGameController::Instance()) board->StopForWin();
    if (!iswinSound) {
        iswinSound = true;
        SoundManager::WinButtonClick();
    }
    if (onLevelWon) onLevelWon();
    return true;
}

void AllTextManager::Update() {
    CheckWin();
    ShowTargets();
    ShowPowerUpBar();
    ShowTurnButtons();
}

// ---- The paid turn ----

void AllTextManager::RotateBtnClick() {
    SoundManager::NormalButtonClick();
    // A tap while a turn is already bought must not charge a second time.
    if (IsRotate) return;
    // The exact price is enough: 60 coins buy the turn and leave 0, while 59 open the panel.
    if (UserData::Money() < kTurnPrice) {
        if (CoinsNotEnoughPanel) CoinsNotEnoughPanel->SetActive(true);
        return;
    }
    UserData::ReduceMoney(kTurnPrice);
    IsRotate = true;
    ShowTurnButtons();
}

void AllTextManager::ShowTurnButtons() {
    const MainGameController* board = MainGameController::Instance();
    for (size_t slot = 0; slot < RotateBtns.size(); ++slot) {
        if (!RotateBtns[slot]) continue;
        const bool shown = IsRotate && board && board->SlotHasWaitingPiece(static_cast<int32_t>(slot));
        // This runs each frame, so a button is touched only when its state has to change.
        if (RotateBtns[slot]->gameObject()->activeSelf() != shown)
            RotateBtns[slot]->gameObject()->SetActive(shown);
    }
}

void AllTextManager::TurnLeftPiece() {
    if (MainGameController* board = MainGameController::Instance()) board->ReplaceWidget(0);
}

void AllTextManager::TurnMiddlePiece() {
    if (MainGameController* board = MainGameController::Instance()) board->ReplaceWidget(1);
}

void AllTextManager::TurnRightPiece() {
    if (MainGameController* board = MainGameController::Instance()) board->ReplaceWidget(2);
}

// ---- The back key and the exit prompt ----

void AllTextManager::OnBackKey() {
    // A panel goes first, also the coin prompt over the lose dialog. The lose dialog is not on the
    // dialog stack, yet it is the screen the player sees: no prompt opens over it.
    if (HideShownPanel()) return;
    if (const LoseDialog* lose = LoseDialog::Instance(); lose && lose->gameObject()->activeInHierarchy())
        return;
    if (ExitScreen) ExitScreen->SetActive(!ExitScreen->activeSelf());
}

// Leaving by the prompt keeps the game and the best score, as leaving by the pause window does.
void AllTextManager::ExitpanelYesClick() {
    SoundManager::NormalButtonClick();
    // A second tap while the scene loads would save and load again.
    if (ExitYesBtn) ExitYesBtn->interactable(false);
    if (MainGameController* board = MainGameController::Instance()) board->SaveBeforeLeaving();
    LoadSceneUtil::LoadScene(SceneNames::Main);
}

void AllTextManager::ExitPanelNoCLick() {
    SoundManager::NormalButtonClick();
    if (ExitScreen) ExitScreen->SetActive(false);
}

void AllTextManager::ShowTargets() {
    if (TopHeartNumText) TopHeartNumText->text(std::to_string(HeartsLeft()));
    if (TopTaajNumText) TopTaajNumText->text(std::to_string(CrownsLeft()));
}
