/*
 * Drives the board's pause window: its buttons are wired while it is enabled, its switch icons are
 * redrawn from SoundManager, and one choice ends the pause. Continue, Retry and GoHome share
 * acted_, so the first of them pressed locks out the other two as well, while the switches ignore
 * it and can be flipped repeatedly. Requests to the board go out through the function hooks, which
 * the scene's template may leave unset.
 */
#include "screens/PauseDialog.h"

#include "audio/SoundManager.h"
#include "engine/ClickBindings.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace {

// OnEnable binds and OnDisable unbinds from this one table, so a button added here is covered by
// both. The back button runs Continue and so uses up the window's one choice too.
constexpr engine::ClickBinding<PauseDialog> kClicks[] = {
    {&PauseDialog::homeButton, &PauseDialog::GoHome},
    {&PauseDialog::retryButton, &PauseDialog::Retry},
    {&PauseDialog::continueButton, &PauseDialog::Continue},
    {&PauseDialog::backButton, &PauseDialog::Continue},
    {&PauseDialog::musicButton, &PauseDialog::MusicOnClick},
    {&PauseDialog::soundButton, &PauseDialog::SoundOnClick}};

void ShowOn(const engine::Ref<engine::Image>& image, const engine::Sprite* sprite) {
    if (image && sprite) image->sprite(sprite);
}

}  // namespace

void PauseDialog::ShowDialog() {
    if (CheckDialogShowing(kName)) return;
    DialogUtil::ShowDialog(kName);
}

void PauseDialog::Show() {
    Dialog::Show();
    // The switches can have changed since the last showing, for example on the home screen, so the
    // icons are read afresh.
    InitSetting();
}

void PauseDialog::OnEnable() {
    engine::Bind(*this, kClicks);
}

void PauseDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}

void PauseDialog::InitSetting() {
    ShowOn(soundImage, SoundManager::IsSoundOn() ? SoundOnImg : SoundOffImg);
    ShowOn(musicImage, SoundManager::IsMusicOn() ? MusicOnImg : MusicOffImg);
}

// The click is heard only while sound is on, so switching it on is silent.
void PauseDialog::SoundOnClick() {
    SoundManager::NormalButtonClick();
    SoundManager::SetSoundOn(!SoundManager::IsSoundOn());
    InitSetting();
}

void PauseDialog::MusicOnClick() {
    SoundManager::NormalButtonClick();
    SoundManager::SetMusicOn(!SoundManager::IsMusicOn());
    InitSetting();
}

void PauseDialog::Continue() {
    if (acted_) return;
    acted_ = true;
    SoundManager::NormalButtonClick();
    Close();
}

void PauseDialog::Retry() {
    if (acted_) return;
    acted_ = true;
    if (showInterstitial) showInterstitial();
    SoundManager::NormalButtonClick();
    // Both hooks run before the window starts to close, while the old game is still on the board;
    // resetGame is handed to Close and comes last.
    if (reportGameOver) reportGameOver();
    if (cancelGameEnd) cancelGameEnd();
    Close(resetGame);
}

// The window is not closed: the scene change takes it away.
void PauseDialog::GoHome() {
    if (acted_) return;
    acted_ = true;
    if (showInterstitial) showInterstitial();
    SoundManager::NormalButtonClick();
    if (saveGame) saveGame();
    LoadSceneUtil::LoadScene(SceneNames::Main);
}
