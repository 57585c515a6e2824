/*
 * Keeps two switches in step across the stored keys, the state fields and the icons. InitSetting
 * loads the fields from storage whenever the window is enabled or shown; a click flips the field,
 * redraws, then stores it. ShowDialog and Awake work together through the static opening_, which
 * tells an opened copy from one that merely came with a scene.
 */
#include "screens/SettingDialog.h"

#include "core/Keys.h"
#include "engine/ClickBindings.h"
#include "screens/DialogUtil.h"

namespace {

constexpr engine::ClickBinding<SettingDialog> kClicks[] = {
    {&SettingDialog::backButton, &SettingDialog::Back},
    {&SettingDialog::musicButton, &SettingDialog::MusicOnClick},
    {&SettingDialog::soundButton, &SettingDialog::SoundOnClick}};

int32_t ReadOrStoreOn(const Core::EngineIntKey& key) {
    // A key never stored becomes 0, which means on; a stored 1 comes back untouched.
    if (!key.IsStored()) key.Set(0);
    return key.Get();
}

}  // namespace

void SettingDialog::ShowDialog() {
    // The flag has to be up before the copy is made, because its Awake reads it, and down again
    // afterwards, or a copy placed in a later scene would stay open.
    opening_ = true;
    DialogUtil::ShowDialog(kName);
    opening_ = false;
}

void SettingDialog::Awake() {
    if (!opening_) Close();
}

void SettingDialog::Show() {
    Dialog::Show();
    InitSetting();
}

void SettingDialog::OnEnable() {
    engine::Bind(*this, kClicks);
    InitSetting();
}

void SettingDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}

void SettingDialog::InitSetting() {
    musicState = ReadOrStoreOn(Core::Keys::MusicState);
    soundState = ReadOrStoreOn(Core::Keys::ShoundState);
    UpdateSprite();
}

void SettingDialog::UpdateSprite() {
    if (musicImage) musicImage->sprite(musicState != 0 ? offMusicSprite : onMusicSprite);
    if (soundImage) soundImage->sprite(soundState != 0 ? offSoundSprite : onSoundSprite);
}

void SettingDialog::MusicOnClick() {
    musicState = musicState == 0 ? 1 : 0;
    UpdateSprite();
    Core::Keys::MusicState.Set(musicState);
}

void SettingDialog::SoundOnClick() {
    soundState = soundState == 0 ? 1 : 0;
    UpdateSprite();
    Core::Keys::ShoundState.Set(soundState);
}

void SettingDialog::Back() {
    Close();
}
