/*
 * Fills the static callbacks of the board, the lose dialog and the armed power-up with lambdas
 * that capture nothing. Apart from the unlock dialog's, each looks up the live instance when it is
 * called, so one connection serves board after board. With no board alive, the reads give nullopt
 * and the actions do nothing.
 */
#include "content/LayerLinks.h"

#include "board/AllTextManager.h"
#include "board/MainGameController.h"
#include "challenge/ChallengeUnlockDialog.h"
#include "economy/LoseDialog.h"
#include "economy/PowerUp.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace {

constexpr int kAboveTheLoseDialog = 110;  // dialogs draw at 100

}  // namespace

void ConnectLayers() {
    MainGameController::ShowChallengeUnlock = [](int32_t score) { ChallengeUnlockDialog::ShowDialog(score); };

    LoseDialog::BoardScore = []() -> std::optional<int32_t> {
        if (const MainGameController* game = MainGameController::Instance()) return game->score;
        return std::nullopt;
    };
    // Both counts come from one instance in one call, so they belong to the same board.
    LoseDialog::BoardBrokenTargets = []() -> std::optional<LoseDialog::BrokenTargets> {
        if (const AllTextManager* targets = AllTextManager::Instance())
            return LoseDialog::BrokenTargets{targets->HeartBlockBrokenNum, targets->TaajBlockBrokenNum};
        return std::nullopt;
    };
    ArmedPowerUp::Get = []() -> std::optional<PowerUp> {
        if (const AllTextManager* state = AllTextManager::Instance()) return state->Armed();
        return std::nullopt;
    };
    ArmedPowerUp::Clear = [] {
        if (AllTextManager* state = AllTextManager::Instance()) state->ClearArmed();
    };
    LoseDialog::RetryBoard = [] {
        if (MainGameController* game = MainGameController::Instance()) game->ResetGame();
    };
    LoseDialog::ContinueBoard = [](int32_t bombs) {
        if (MainGameController* game = MainGameController::Instance()) game->ContinueWithBombs(bombs);
    };
    // The board's coin prompt, raised over the lose dialog, which stands on the dialogs' layer.
    LoseDialog::ShowCoinPrompt = [] {
        // Two things can be absent here, the board's state or its panel, and either one ends the
        // call quietly.
        const AllTextManager* state = AllTextManager::Instance();
        engine::GameObject* prompt = state ? state->CoinsNotEnoughPanel.Get() : nullptr;
        if (!prompt) return;
        // Set before the panel is shown; a panel without a Canvas of its own still appears, in its
        // usual order.
        if (auto* layer = prompt->GetComponent<engine::Canvas>()) layer->sortingOrder(kAboveTheLoseDialog);
        prompt->SetActive(true);
    };
}
