/*
 * Plays a named effect clip through a source on a child object that carries the clip's name. The
 * child is looked up by that name and made on first use, as is the player object above it, so
 * later calls reuse both.
 */
#include "audio/EffectCue.h"

#include <string>

#include "core/Keys.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

namespace EffectCue {
namespace {

constexpr std::string_view kPlayerName = "EffectCuePlayer";

engine::GameObject& Player() {
    static engine::Ref<engine::GameObject> player;  // gone with its world; made again in the next one
    if (!player) {
        engine::GameObject* made = engine::GameObject::Create(std::string(kPlayerName));
        engine::DontDestroyOnLoad(made);
        player = made;
    }
    return *player;
}

}  // namespace

void Play(std::string_view clipName) {
    if (Core::Keys::Sound.Get() != 1) return;
    const engine::AudioClip* clip =
        engine::Resources::LoadAudioClip("Sounds/Effect/" + std::string(clipName));
    if (!clip) return;  // logged by Resources
    engine::GameObject& player = Player();
    // The clip name doubles as the child's name, so two different cues get separate sources and
    // can sound together.
    engine::GameObject* cue = player.Find(clipName);
    if (!cue) cue = engine::GameObject::Create(std::string(clipName), &player);
    auto* source = cue->GetComponent<engine::AudioSource>();
    if (!source) source = cue->AddComponent<engine::AudioSource>();
    source->clip(clip);
    source->Play();
}

}  // namespace EffectCue
