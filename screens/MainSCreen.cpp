/*
 * Runs the home screen's switches, prompts and back key. A switch click stores the new state
 * through SoundManager and then redraws both icons from what SoundManager reports, so the pictures
 * keep no state of their own that could go stale. Update peels off one layer per back press, from
 * the open dialog down to the exit prompt. Play writes the level to start into storage before it
 * hands over to the LevelLoader.
 */
#include "screens/MainSCreen.h"

#include "audio/SoundManager.h"
#include "core/Keys.h"
#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "screens/Dialog.h"
#include "screens/LevelLoader.h"
#include "screens/LoadSceneUtil.h"

namespace {

// An unset reference counts as hidden, so the back key also works in a scene that leaves out one
// of the panels.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

void Hide(const engine::Ref<engine::GameObject>& object) {
    if (object) object->SetActive(false);
}

// A switch shows its state on its icon (the child "Icon"), or on itself when it has none.
void ShowSprite(const engine::Ref<engine::Button>& button, const engine::Sprite* sprite) {
    if (!button || !sprite) return;
    engine::GameObject* icon = button->gameObject()->Find("Icon");
    auto* image = (icon ? icon : button->gameObject())->GetComponent<engine::Image>();
    if (image) image->sprite(sprite);
}

}  // namespace

void MainSCreen::Start() {
    engine::Screen::neverSleep(true);
    ShowSwitches();
}

void MainSCreen::ShowSwitches() {
    ShowSprite(SoundBtn, SoundManager::IsSoundOn() ? SoundOnImg : SoundOffImg);
    ShowSprite(MusicBtn, SoundManager::IsMusicOn() ? MusicOnImg : MusicOffImg);
}

void MainSCreen::Update() {
    if (!engine::EventSystem::Current().BackPressedThisFrame() || LoadSceneUtil::IsLoading()) return;
    // The return keeps one press from closing a dialog and the panel beneath it at once.
    if (Dialog::TryCloseDialog()) return;
    // One press clears all three, so with the exit prompt up over the settings it leads straight
    // to the bare home screen; it takes another press to raise the prompt again.
    if (Shown(ExitScreenPopup) || Shown(SettingPopup) || Shown(LevelScreen)) {
        Hide(ExitScreenPopup);
        Hide(SettingPopup);
        Hide(LevelScreen);
        return;
    }
    if (ExitScreenPopup) ExitScreenPopup->SetActive(true);
}

void MainSCreen::ExitScreenYesClick() {
    SoundManager::NormalButtonClick();
    engine::Application::Quit();
}

void MainSCreen::ExitScreenNoClick() {
    SoundManager::NormalButtonClick();
    Hide(ExitScreenPopup);
}

// The click is heard only while sound is on, so switching it on is silent.
void MainSCreen::SoundBtnClick() {
    SoundManager::NormalButtonClick();
    SoundManager::SetSoundOn(!SoundManager::IsSoundOn());
    ShowSwitches();
}

void MainSCreen::MusicBtnClick() {
    SoundManager::NormalButtonClick();
    SoundManager::SetMusicOn(!SoundManager::IsMusicOn());
    ShowSwitches();
}

void MainSCreen::PlayBtnClick() {
    if (LoadSceneUtil::IsLoading()) return;  // one scene change at a time
    SoundManager::PlayButtonClick();
    Core::Keys::LevelNum.Set(Core::Keys::MaxLevelNum.Get());
    if (LevelLoader* loader = LevelLoader::Instance())
        loader->LoadLevel();
    else
        engine::Log::Error("MainSCreen: the home screen has no LevelLoader; the play button does nothing");
}
