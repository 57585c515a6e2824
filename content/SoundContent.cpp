/*
 * Builds the sound manager's object tree and puts an instance of it into every scene.
 * RegisterSoundContent ties the builder to a template name, and the per-scene callback later looks
 * the template up by that name. The builder gives the manager one music child, whose two sources
 * are driven by a fade component, and a separate child with its own source for each cue.
 */
#include "content/SoundContent.h"

#include <memory>
#include <string>

#include "audio/AudioDump.h"
#include "audio/AudioFade.h"
#include "audio/SoundManager.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ScriptDump.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

// Under the cues, so a button click is never lost in the music.
constexpr float kMusicVolume = 0.55f;

// Makes one cue: a child of the manager with a source and its clip. The child belongs to the
// manager's tree; the returned Ref only points at the source inside it.
engine::Ref<AudioSource> AddSource(GameObject& manager, const std::string& name,
                                   const std::string& clipPath) {
    GameObject* holder = manager.AddChild(GameObject::CreateDetached(name));
    auto* source = holder->AddComponent<AudioSource>();
    source->clip(engine::Resources::LoadAudioClip(clipPath));
    return engine::Ref<AudioSource>(source);
}

std::unique_ptr<GameObject> BuildSoundManager() {
    auto root = GameObject::CreateDetached(std::string(SoundManager::kSceneObjectName));
    auto* manager = root->AddComponent<SoundManager>();

    // The music comes first: the manager plays it on its first child.
    GameObject* music = root->AddChild(GameObject::CreateDetached("Music"));
    auto* fade = music->AddComponent<AudioFade>();
    // Both sources sit on the Music object itself, so the manager's first child carries the fade
    // and everything it plays through.
    fade->mainAudio = engine::Ref<AudioSource>(music->AddComponent<AudioSource>());
    fade->auxiliaryAudio = engine::Ref<AudioSource>(music->AddComponent<AudioSource>());
    fade->soundVolume = kMusicVolume;
    // The order gives the clips their index: 0 is home, 1 is play.
    manager->MusicClips = {engine::Resources::LoadAudioClip("Sounds/Music/home"),
                           engine::Resources::LoadAudioClip("Sounds/Music/play")};

    const std::string effect = "Sounds/Effect/";
    // Each call appends a child to the root. Moved above the music block, ButtonSound would become
    // the first child and take the place the manager expects the music in.
    manager->ButtonSound = AddSource(*root, "ButtonSound", effect + "button");
    manager->PlayButtonSound = AddSource(*root, "PlayButtonSound", effect + "play_button");
    manager->WinSound = AddSource(*root, "WinSound", effect + "win");
    manager->BombSound = AddSource(*root, "BombSound", effect + "bomb");
    manager->HammerSound = AddSource(*root, "HammerSound", effect + "hammer");
    manager->BlockDownSound = AddSource(*root, "BlockDownSound", effect + "block_down");
    manager->BlockPickUpSound = AddSource(*root, "BlockPickUpSound", effect + "block_pick_up");
    manager->BlockPutSound = AddSource(*root, "BlockPutSound", effect + "block_put");
    manager->LoseSound = AddSource(*root, "LoseSound", effect + "lose");
    manager->ScorePopSound = AddSource(*root, "ScorePopSound", effect + "score_pop");
    manager->PraiseSound = AddSource(*root, "PraiseSound", effect + "praise");
    manager->NewBestSound = AddSource(*root, "NewBestSound", effect + "new_best");
    return root;
}

}  // namespace

void RegisterSoundContent() {
    // Register the template before any scene is built, since the callback below loads it by name.
    engine::Resources::RegisterTemplate(kSoundManagerTemplate, BuildSoundManager);
    engine::SceneManager::AddToEveryScene([](engine::Scene&) {
        engine::Instantiate(engine::Resources::LoadTemplate(kSoundManagerTemplate), nullptr);
    });
    engine::ScriptDump::AddSection("audio", AudioDump);
}
