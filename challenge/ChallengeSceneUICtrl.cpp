/*
 * Connects the coin text and the buttons to the balance, the shop, the level controller and the
 * home scene. Start subscribes to balance changes, binds the clicks and fills the text once with
 * the current balance; OnDestroy undoes the subscription and the bindings. The hint button follows
 * both canHint and the balance, and a press leads to the shop, to the tip panel's offer or to the
 * controller's Hint.
 */
#include "challenge/ChallengeSceneUICtrl.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "challenge/LeavePuzzleDialog.h"
#include "challenge/LevelController.h"
#include "core/UserData.h"
#include "engine/ClickBindings.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "screens/Dialog.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"
#include "screens/TipPanel.h"

namespace Level {

namespace {
constexpr const char* kShopDialog = "ShopDialog";
constexpr engine::ClickBinding<ChallengeSceneUICtrl> kClicks[] = {
    {&ChallengeSceneUICtrl::backBtn, &ChallengeSceneUICtrl::OnBackBtnClick},
    {&ChallengeSceneUICtrl::coinBtn, &ChallengeSceneUICtrl::OnShopClick},
    {&ChallengeSceneUICtrl::hintBtn, &ChallengeSceneUICtrl::OnHintClick}};
}  // namespace

bool ChallengeSceneUICtrl::ShopAvailable() {
    // Looks for the dialog's template rather than a flag, so the coin button appears once that
    // template exists.
    return engine::Resources::TemplatePaths(std::string(DialogUtil::kTemplateFolder) + kShopDialog).size() >
           0;
}

void ChallengeSceneUICtrl::Start() {
    UserData::MoneyChengeEvt.Add(UserData::MoneyEvt(this, &ChallengeSceneUICtrl::UpdateCoinText));
    engine::Bind(*this, kClicks);
    if (coinBtn) coinBtn->gameObject()->SetActive(ShopAvailable());
    UpdateCoinText(UserData::Money());
}

void ChallengeSceneUICtrl::OnDestroy() {
    // Built from the same object and method as in Start so that it matches the entry to remove;
    // left in place, a later balance change would call into a destroyed object.
    UserData::MoneyChengeEvt.Remove(UserData::MoneyEvt(this, &ChallengeSceneUICtrl::UpdateCoinText));
    engine::Unbind(*this, kClicks);
}

// The back key closes the top dialog first. With pieces on the board of a puzzle still to finish it
// asks before leaving: going home throws the placed pieces away.
void ChallengeSceneUICtrl::Update() {
    if (!engine::EventSystem::Current().BackPressedThisFrame()) return;
    if (Dialog::TryCloseDialog()) return;
    const LevelController* controller = LevelController::Instance();
    const ChallengeRound* round = controller ? controller->round() : nullptr;
    // AcceptsInput() is false after the last drop, so a finished puzzle is left without the
    // question although its pieces all lie on the board.
    const bool placed = round && round->AcceptsInput() &&
                        std::any_of(round->pieces().begin(), round->pieces().end(),
                                    [](const RoundPiece& piece) { return piece.onBoard(); });
    if (placed)
        LeavePuzzleDialog::ShowDialog();
    else
        OnBackBtnClick();
}

void ChallengeSceneUICtrl::UpdateCoinText(int32_t val) {
    if (coinText) coinText->text(std::to_string(val));
    // Once canHint is false, a change of balance no longer touches the button. Otherwise 60 coins
    // turn it on, and 59 do so only when there is a shop to go to.
    if (hintBtn && canHint) hintBtn->interactable(val >= kHintCost || ShopAvailable());
}

void ChallengeSceneUICtrl::OnBackBtnClick() {
    SoundManager::NormalButtonClick();
    LoadSceneUtil::LoadScene(SceneNames::Main);
}

void ChallengeSceneUICtrl::OnShopClick() {
    if (!DialogUtil::ShowDialog(kShopDialog)) engine::Log::Warn("the shop cannot be opened");
}

void ChallengeSceneUICtrl::SetHintBtnInteractable(bool b) {
    if (hintBtn) hintBtn->interactable(b);
    canHint = b;
}

void ChallengeSceneUICtrl::OnHintClick() {
    // This class has its own kHintCost, which has to stay equal to ChallengeRound::kHintCost, the
    // amount actually taken.
    if (UserData::Money() < kHintCost) {
        engine::Log::Info("money not enough");
        OnShopClick();
        return;
    }
    SoundManager::NormalButtonClick();
    LevelController* controller = LevelController::Instance();
    if (!controller) return;
    // The guide's hints are free, so there is nothing to ask about.
    if (controller->isGuideState() || !TipPanel::Offer(TipPanel::GameType::Challenge)) controller->Hint();
}

}  // namespace Level
