#pragma once
// The home screen's own switches and prompts: the sound and music switches (the stored "Sound" and
// "Music", which the sound manager follows), the exit prompt, and the back key. The back key closes
// the top dialog first; then, if the exit prompt, the settings or the level map is up, it hides all
// three; otherwise it asks whether to leave. While the play scene loads the screen takes no key. While
// the game runs the display never sleeps.
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

class MainSCreen : public engine::Behaviour {
  public:
    // Set by the scene.
    engine::Ref<engine::Button> SoundBtn, MusicBtn;
    engine::Ref<engine::GameObject> ExitScreenPopup, SettingPopup, LevelScreen;
    const engine::Sprite* SoundOnImg = nullptr;
    const engine::Sprite* SoundOffImg = nullptr;
    const engine::Sprite* MusicOnImg = nullptr;
    const engine::Sprite* MusicOffImg = nullptr;

    void ExitScreenYesClick();
    void ExitScreenNoClick();
    void SoundBtnClick();
    void MusicBtnClick();
    // Straight into the stored level behind the loading screen: "LevelNum" takes "MaxLevelNum".
    void PlayBtnClick();

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowSwitches();
};
