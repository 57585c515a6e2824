#include "economy/LoseDialog.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/UserData.h"
#include "economy/LoseDialogContext.h"
#include "economy/RewardedVideoAdScene.h"
#include "engine/ClickBindings.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/MainController.h"
#include "screens/SceneNames.h"

namespace {

constexpr engine::ClickBinding<LoseDialog> kClicks[] = {
    {&LoseDialog::homeButton, &LoseDialog::GoHome},
    {&LoseDialog::closeButton, &LoseDialog::GoHome},
    {&LoseDialog::retryButton, &LoseDialog::Retry},
    {&LoseDialog::continueVideoButton, &LoseDialog::PlayOnVideoClick},
    {&LoseDialog::continueCoinsButton, &LoseDialog::Coin100Click}};

}  // namespace

// The lose dialog takes no context, so the framework makes the copy and leaves it unshown: that
// copy, laid out in place, is the dialog the player sees.
void LoseDialog::ShowDialog(int32_t score) {
    DialogUtil::ShowDialogWithContext<LoseDialogContext>("LoseDialog", LoseDialogContext(score));
}

void LoseDialog::Awake() {
    engine::Log::Info("Lose");
    SoundManager::LoseButtonClick();
    ShowModePanel();
}

void LoseDialog::Start() {
    ShowModePanel();
}

void LoseDialog::OnEnable() {
    engine::Bind(*this, kClicks);
}

void LoseDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}

void LoseDialog::ShowModePanel() {
    const bool arcade = MainController::Playmode == MainController::PlayMode::Arcade;
    if (ArcadePanel) ArcadePanel->SetActive(arcade);
    if (LevelPanel) LevelPanel->SetActive(!arcade);
}

void LoseDialog::Update() {
    ShowModePanel();
    if (const std::optional<BrokenTargets> broken =
            BoardBrokenTargets ? BoardBrokenTargets() : std::nullopt) {
        if (HeartText) HeartText->text(std::to_string(MainController::TotalTarget - broken->hearts));
        if (TaajText) TaajText->text(std::to_string(MainController::TotalTarget - broken->crowns));
    }
    // The marks of the board scene's theme; a scene outside the lists keeps the laid-out marks.
    const int theme = engine::SceneManager::GetActiveScene().buildIndex() - 1;
    if (theme >= 0 && theme < static_cast<int>(HeartSprite.size()) && HeartImg)
        HeartImg->sprite(HeartSprite[theme]);
    if (theme >= 0 && theme < static_cast<int>(TaajSprite.size()) && TaajImg)
        TaajImg->sprite(TaajSprite[theme]);
    if (const std::optional<int32_t> score = BoardScore ? BoardScore() : std::nullopt)
        if (CoinText) CoinText->text(std::to_string(*score));
}

void LoseDialog::GoHome() {
    SoundManager::NormalButtonClick();
    LoadSceneUtil::LoadScene(SceneNames::Main);
}

// The new game starts once the dialog has slid away, not under it.
void LoseDialog::Retry() {
    SoundManager::NormalButtonClick();
    Close([] {
        if (RetryBoard) RetryBoard();
    });
}

// The reward is registered with this dialog, so a video that closes after the dialog has gone (a
// retry, the way home) grants nothing.
void LoseDialog::PlayOnVideoClick() {
    SoundManager::NormalButtonClick();
    if (continued_) return;
    engine::Ref<LoseDialog> self(this);
    RewardedVideoAdScene::SetReward(kVideoRewardTag, engine::Ref<engine::Component>(this), [self] {
        if (self) self->afterVideoRewardlose();
    });
    RewardedVideoAdScene::Get().RequestVideo(kVideoRewardTag);
}

void LoseDialog::afterVideoRewardlose() {
    ContinueGame(kVideoBombs);
}

// Fewer coins than the price open the coin prompt; nothing is taken, and the dialog stays.
void LoseDialog::Coin100Click() {
    SoundManager::NormalButtonClick();
    if (continued_) return;
    if (UserData::Money() < kContinuePrice) {
        if (ShowCoinPrompt) ShowCoinPrompt();
        return;
    }
    UserData::ReduceMoney(kContinuePrice);
    ContinueGame(kCoinBombs);
}

void LoseDialog::ContinueGame(int32_t bombs) {
    if (continued_) return;
    continued_ = true;
    for (auto* button : {&homeButton, &retryButton, &closeButton, &continueVideoButton, &continueCoinsButton})
        if (*button) (*button)->interactable(false);
    engine::Log::Info("continue with " + std::to_string(bombs) + " bombs");
    if (ContinueBoard) ContinueBoard(bombs);
    engine::Destroy(gameObject());
}
