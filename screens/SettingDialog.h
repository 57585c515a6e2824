#pragma once
// A settings window with its own music and sound switches, stored apart from the pause window's:
// "MusicState" and "ShoundState", 0 on and 1 off ("MusicState" silences the effect an arcade restart
// plays). A copy that is created without being opened (one placed in a scene) closes itself. No
// screen offers it yet; it is built and tested for the screen that will.
#include <cstdint>
#include <string_view>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "screens/Dialog.h"

class SettingDialog : public Dialog {
  public:
    static constexpr std::string_view kName = "SettingDialog";
    static void ShowDialog();

    engine::Ref<engine::Button> backButton, musicButton, soundButton;
    engine::Ref<engine::Image> musicImage, soundImage;
    int32_t musicState = 0, soundState = 0;  // 0 on, 1 off
    const engine::Sprite* onMusicSprite = nullptr;
    const engine::Sprite* offMusicSprite = nullptr;
    const engine::Sprite* onSoundSprite = nullptr;
    const engine::Sprite* offSoundSprite = nullptr;

    void Show() override;
    void InitSetting();
    void UpdateSprite();
    void MusicOnClick();
    void SoundOnClick();
    void Back();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline bool opening_ = false;  // ShowDialog is making this copy
};
