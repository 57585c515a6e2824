#pragma once
// A fresh world with the sound manager placed in every scene and three bare scenes in the build
// list ("Main" at position 0 and two board themes), the real generated sounds and an in-memory
// settings store. The helpers read what the player would hear: the music's sources and which clips
// the null audio backend started.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "audio/AudioFade.h"
#include "audio/SoundManager.h"
#include "content/SoundContent.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "tests/support/LogCapture.h"

class SoundScene : public ::testing::Test {
  protected:
    SoundScene() {
        engine::Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
        engine::StoredSettings::OpenInMemory();
        RegisterSoundContent();
        int index = 0;
        for (const char* name : {"Main", "GrassTheme", "SandTheme"})
            engine::SceneManager::Register(index++, name,
                                           [](engine::Scene&) { engine::GameObject::Create("Canvas"); });
    }

    // Loads the scene and runs its first frame.
    void Enter(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        h.StepFrames(2);
    }

    static SoundManager& manager() {
        SoundManager* m = SoundManager::Instance();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    static AudioFade& music() { return *manager().Music(); }
    static engine::AudioSource& mainMusic() { return *music().mainAudio; }
    static engine::AudioSource& oldMusic() { return *music().auxiliaryAudio; }
    static std::string ClipOn(const engine::AudioSource& source) {
        return source.clip() ? source.clip()->name : std::string();
    }

    engine::NullAudioBackend& recorder() { return *h.world().audio().recorder(); }
    // How often a clip (cue or music) has been started.
    int Starts(const std::string& clip) {
        const auto& started = recorder().started();
        return static_cast<int>(
            std::count_if(started.begin(), started.end(), [&](const auto& s) { return s.clip == clip; }));
    }

    LogCapture log;
    engine::Harness h;
};
