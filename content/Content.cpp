/*
 * Fills the engine's registries in one call, so that scenes can later be opened by name and
 * templates copied by path. Scene builders are stored as callbacks and do their work when a scene
 * is built, which is why the play scene reads the saved level number at that moment and not here.
 * Two helpers work without the registries: one turns the executable's path into the list of asset
 * folders found on disk, the other turns a scene name into a backdrop path before the scene
 * exists.
 */
#include "content/Content.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "content/BoardContent.h"
#include "content/ChallengeScene.h"
#include "content/ChallengeTemplates.h"
#include "content/DialogTemplates.h"
#include "content/HomeScene.h"
#include "content/LayerLinks.h"
#include "content/Layout.h"
#include "content/LevelStart.h"
#include "content/SceneFlow.h"
#include "content/SoundContent.h"
#include "content/ThemeScene.h"
#include "core/Keys.h"
#include "engine/EventSystem.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "screens/MainController.h"
#include "screens/SceneNames.h"

namespace content {
namespace {

// What the board of the play scene draws from: its theme's art and the screens' shared pictures.
std::vector<std::string> PlayScenePictures() {
    std::vector<std::string> pictures;
    // Grass is the one theme folder listed because the play scene is built with theme 1. Another
    // theme number there needs another folder here and another index in BackdropOf.
    for (const char* folder :
         {"Sprites/Themes/Grass", "Sprites/UI", "Sprites/Icons", "Sprites/Dialog", "Sprites/Common"})
        for (std::string& path : engine::Resources::SpritePathsUnder(folder))
            pictures.push_back(std::move(path));
    return pictures;
}

}  // namespace

void RegisterContent() {
    RegisterSceneChangeCleanup();
    engine::SceneManager::Register(SceneNames::BuildIndexOf(SceneNames::Main), std::string(SceneNames::Main),
                                   BuildHomeScene);
    // The loading screen's destination: the level stored under "LevelNum" (the home screen's play
    // button copies it from "MaxLevelNum"), played on the first theme's board.
    engine::SceneManager::Register(
        SceneNames::BuildIndexOf(SceneNames::PlayScene), std::string(SceneNames::PlayScene),
        [](engine::Scene& scene) {
            // A stored 0 becomes level 1 and a number past the last level becomes the last one.
            // The level is entered before the board is built.
            EnterLevel(std::clamp(Core::Keys::LevelNum.Get(), 1, MainController::kLevelCount));
            BuildThemeScene(scene, 1);
        });
    engine::SceneManager::SetPreload(SceneNames::PlayScene, PlayScenePictures());
    RegisterSlicedArt();
    engine::EventSystem::Current().focus().ringSprite(kFocusRingSprite);

    // The screens that have their own builders replace the placeholders at their positions.
    RegisterBoardContent();
    RegisterDialogContent();
    RegisterThemeScenes();
    RegisterChallengeTemplates();
    RegisterSoundContent();
    engine::SceneManager::Register(SceneNames::BuildIndexOf(SceneNames::Game), std::string(SceneNames::Game),
                                   BuildChallengeScene);
    ConnectLayers();
}

std::vector<std::filesystem::path> DefaultAssetRoots(const std::filesystem::path& executable) {
    std::error_code ec;
    // An empty path skips both places beside the binary and leaves the two folders fixed at build
    // time.
    if (!executable.empty()) {
        const std::filesystem::path installed =
            (executable.parent_path() / ".." / "share" / "blockpuzzle" / "assets").lexically_normal();
        // With an error code, a folder that is missing or can't be read counts as absent instead
        // of throwing.
        if (std::filesystem::is_directory(installed, ec)) return {installed};
    }
    std::vector<std::filesystem::path> candidates;
    if (!executable.empty()) candidates.push_back(executable.parent_path() / "assets");
    candidates.emplace_back(BP_GENERATED_ASSETS);
    candidates.emplace_back(BP_SOURCE_ASSETS);
    std::vector<std::filesystem::path> roots;
    // The order of the candidates is kept, and a folder named twice is taken once. The result is
    // empty when none exists.
    for (const auto& folder : candidates) {
        const bool seen = std::find(roots.begin(), roots.end(), folder) != roots.end();
        if (!seen && std::filesystem::is_directory(folder, ec)) roots.push_back(folder);
    }
    return roots;
}

std::string BackdropOf(std::string_view scene) {
    static constexpr const char* kThemeBackdrops[] = {"Grass", "Sand", "Ice", "Space"};
    // The loading screen's destination is a board of the first theme.
    const int index = scene == SceneNames::PlayScene ? 1 : SceneNames::BuildIndexOf(scene);
    // Index 3 gives "Sprites/Themes/Ice/Background". The challenge scene, at 5, falls through to
    // the home picture, which is also what its builder draws.
    if (index >= 1 && index <= 4)
        return std::string("Sprites/Themes/") + kThemeBackdrops[index - 1] + "/Background";
    return "Sprites/Home/Background";
}

}  // namespace content
