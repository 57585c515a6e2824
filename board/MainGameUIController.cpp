#include "board/MainGameUIController.h"

#include <string>

#include "audio/SoundManager.h"
#include "board/AllTextManager.h"
#include "board/BurloWidget.h"
#include "board/MainGameController.h"
#include "board/SpritesVars.h"
#include "core/Timer.h"
#include "core/UserData.h"
#include "engine/ClickBindings.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"
#include "screens/Dialog.h"
#include "screens/LoadSceneUtil.h"
#include "screens/PauseDialog.h"
#include "screens/TipPanel.h"

namespace {

constexpr engine::ClickBinding<MainGameUIController> kClicks[] = {
    {&MainGameUIController::pauseButton, &MainGameUIController::BackGame},
    {&MainGameUIController::refreshBtn, &MainGameUIController::RefreshClick},
    {&MainGameUIController::coinBtn, &MainGameUIController::OnShopClick}};

}  // namespace

void MainGameUIController::OnEnable() {
    engine::Bind(*this, kClicks);
}

void MainGameUIController::OnDisable() {
    engine::Unbind(*this, kClicks);
}

void MainGameUIController::Start() {
    UserData::MoneyChengeEvt.Add(UserData::MoneyEvt(this, &MainGameUIController::UpdateCoin));
    subscribed_ = true;
    UpdateCoin(UserData::Money());
}

void MainGameUIController::OnDestroy() {
    if (subscribed_)
        UserData::MoneyChengeEvt.Remove(UserData::MoneyEvt(this, &MainGameUIController::UpdateCoin));
}

// A player who minimises the window mid-game comes back to the pause window, not to a board that
// was left running. It is what the pause button would do if the player could press it now: not
// over a dialog, a notice or a prompt that covers it, not during a scene change, and not once the
// game has ended.
void MainGameUIController::OnApplicationPause(bool paused) {
    if (!paused || !pauseButton || LoadSceneUtil::IsLoading()) return;
    const engine::RectTransform& button = pauseButton->rectTransform();
    const engine::Vec2 centre = engine::Screen::ToScreen(button.TransformPoint(button.rect().center()));
    if (engine::EventSystem::Current().ClickTargetAt(centre) != pauseButton.Get()) return;
    const MainGameController* board = MainGameController::Instance();
    if (board && board->curState == GameState::None) PauseDialog::ShowDialog();
}

void MainGameUIController::UpdateScore(int32_t currentScore, int32_t higherScore) {
    if (currentScoreText) currentScoreText->text(std::to_string(currentScore));
    if (highterScoreText) highterScoreText->text(std::to_string(higherScore));
}

void MainGameUIController::UpdateCoin(int32_t val) {
    if (coinText) coinText->text(std::to_string(val));
}

void MainGameUIController::ChangeMidImage(GameModel model) {
    if (!midImage) return;
    const SpritesVars& sprites = SpritesVars::Instance();
    midImage->sprite(model == GameModel::Ten ? sprites.tenMidSprite : sprites.eightMidSprite);
}

void MainGameUIController::BackGame() {
    SoundManager::NormalButtonClick();
    PauseDialog::ShowDialog();
}

// The back key closes the top dialog first; with none open the level state takes it (a shown panel,
// else the exit prompt). The pause button stays the way to the pause window.
void MainGameUIController::Update() {
    if (!engine::EventSystem::Current().BackPressedThisFrame() || LoadSceneUtil::IsLoading()) return;
    if (Dialog::TryCloseDialog()) return;
    if (AllTextManager* state = AllTextManager::Instance()) state->OnBackKey();
}

void MainGameUIController::RefreshClick() {
    SoundManager::NormalButtonClick();
    if (UserData::Money() < GameDefine::REFESH_EXPEND) {
        AllTextManager* state = AllTextManager::Instance();
        if (state && state->CoinsNotEnoughPanel) state->CoinsNotEnoughPanel->SetActive(true);
        return;
    }
    if (!TipPanel::Offer(TipPanel::GameType::MainGame)) BuyNewPieces();
}

void MainGameUIController::BuyNewPieces() {
    if (MainGameController* board = MainGameController::Instance()) board->RemoveAndAddBottomWidget(0.2f);
    UserData::ReduceMoney(GameDefine::REFESH_EXPEND);
}

void MainGameUIController::RemoveAllWidget() {
    for (auto& holder : widgetsPosition) {
        if (!holder || holder->childCount() == 0) continue;
        engine::GameObject* piece = holder->GetChild(0);
        if (auto* widget = piece->GetComponent<BurloWidget>()) widget->StopTakingTouches();
        engine::Tweens::MoveLocalX(piece->rectTransform(), -500, 0.3f)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([piece] { engine::Destroy(piece); });
    }
}

void MainGameUIController::Shake(float timeDelay) {
    Timer::Schedule(
        timeDelay,
        [this] {
            // A shake comes back to where it started; one started from the middle of another would
            // leave the board and the trophy off their places. The running one ends first.
            viewShake_.Kill(true);
            trophyShake_.Kill(true);
            if (engine::RectTransform* view = rectTransform().parent())
                viewShake_ = engine::Tweens::ShakePosition(*view, 1.0f, {5, 5}, 10, 90, true);
            if (trophyImage)
                trophyShake_ =
                    engine::Tweens::ShakeRotation(trophyImage->rectTransform(), 0.8f, 60, 5, 10, true);
        },
        *this);
}
