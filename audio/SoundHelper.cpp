/*
 * Turns bare sound names into resource paths and passes them on, fetching the AudioController anew
 * on each call. Nothing is kept here between calls.
 */
#include "audio/SoundHelper.h"

#include <string>

#include "audio/AudioController.h"
#include "audio/SoundManager.h"
#include "core/Keys.h"

namespace {
std::string EffectPath(std::string_view name) {
    return "Sounds/Effect/" + std::string(name);
}
}  // namespace

// No switch is read here, unlike in PlaySoundEffect; any gating is left to the controller.
void SoundHelper::PlaySound(std::string_view name) {
    if (AudioController* controller = AudioController::Instance()) controller->PlaySound(EffectPath(name));
}

void SoundHelper::PlaySoundEffect(std::string_view name) {
    // "MusicState" is read without a default: absent counts as 0, on.
    if (Core::Keys::MusicState.Get() != 0 || !SoundManager::IsSoundOn()) return;
    if (AudioController* controller = AudioController::Instance())
        controller->PlaySoundEffect(EffectPath(name));
}

void SoundHelper::PlayBackgroundMusic(std::string_view name) {
    AudioController* controller = AudioController::Instance();
    if (!controller) return;
    const engine::AudioClip* clip = nullptr;
    // The cache is asked by the bare name; the full path is built only on a miss.
    if (controller->TryGetCacheAudioClip(name, clip))
        controller->PlayBackgroundMusic(clip, 1, true);
    else
        controller->PlayBackgroundMusic("Sounds/Music/" + std::string(name), 1, true);
}

void SoundHelper::ChangeBackgroundMusic(std::string_view name) {
    PlayBackgroundMusic(name);
}
