#pragma once
// A board scene for the end-of-game dialogs: "GrassTheme" at build position 1, holding a "Canvas",
// with the dialog templates and the sound manager registered and the dialog cues available. `loads`
// counts how often the board was built and `homeLoads` how often the stand-in home "Main" was.
#include <memory>

#include "content/DialogTemplates.h"
#include "content/LayerLinks.h"
#include "content/SoundContent.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "tests/screens/DialogFixture.h"

class EndOfGameScene : public DialogFixture {
  protected:
    EndOfGameScene() {
        engine::Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});  // the real art
        RegisterDialogContent();
        ConnectLayers();
        RegisterSoundContent();
        for (const char* cue : {"Sounds/Effect/button", "Sounds/Effect/lose"})
            engine::Resources::RegisterAudioClip({cue, "", {}, 0.5f});
        engine::SceneManager::Register(1, "GrassTheme", [this](engine::Scene&) {
            ++*loads;
            engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
            BuildBoard();
        });
        engine::SceneManager::Register(0, "Main", [this](engine::Scene&) {
            ++*homeLoads;
            engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        });
    }

    // Entered here rather than in the constructor, so that a derived fixture's BuildBoard is used.
    void SetUp() override {
        engine::SceneManager::LoadScene("GrassTheme");
        h.StepFrames(1);
        h.ClearCues();
    }

    // What else the scene holds; called each time it is built.
    virtual void BuildBoard() {}

    std::shared_ptr<int> loads = std::make_shared<int>(0);
    std::shared_ptr<int> homeLoads = std::make_shared<int>(0);
};
