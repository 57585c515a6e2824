#include "content/PlaceholderScene.h"

#include "content/Layout.h"

#include <functional>
#include <string>

#include "audio/SoundManager.h"
#include "challenge/ChallengeDialog.h"
#include "challenge/DailyChallenge.h"
#include "content/SceneFlow.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "screens/DialogBlock.h"
#include "screens/HomeStart.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace content {
namespace {
using namespace engine;

// The backdrop and block art of a scene: the theme of a board scene, the home art otherwise.
std::string ThemeOf(int buildIndex) {
    switch (buildIndex) {
        case 1:
            return "Grass";
        case 2:
            return "Sand";
        case 3:
            return "Ice";
        case 4:
            return "Space";
        default:
            return "";
    }
}

// What a player reads on the button that opens a scene; empty for scenes a player never picks.
std::string PlayerLabel(const std::string& scene) {
    if (scene == "Main") return "Home";
    if (scene == "GrassTheme") return "Meadow 8x8";
    if (scene == "SandTheme") return "Desert 10x10";
    if (scene == "IceTheme") return "Glacier 8x8";
    if (scene == "SpaceTheme") return "Space 10x10";
    if (scene == "Game") return "Daily Challenge";
    return "";  // the loading scene is entered by the game itself
}

Text* Title(const std::string& name, GameObject* parent, Vec2 at, const std::string& text, float size) {
    return Label(parent, {.name = name,
                          .at = at,
                          .size = {1000, size * 1.6f},
                          .fontSize = size,
                          .text = text,
                          .color = kButtonInk,
                          .outline = Color::Rgb(0x4a2a12, 0.9f),
                          .outlineWidth = size * 0.06f});
}

// The challenge button asks the day's rules first: still locked, a challenge to play, or done for today.
void PlayChallenge() {
    switch (Level::DailyChallenge::PlayChallenge()) {
        case Level::DailyChallenge::Entry::Locked:
            DialogBlock::CreateDialog(ChallengeDialog::kLockPopup);
            return;
        case Level::DailyChallenge::Entry::Enter:
            LoadSceneUtil::LoadScene(SceneNames::Game);
            return;
        case Level::DailyChallenge::Entry::DoneForToday:
            DialogBlock::CreateDialog(ChallengeDialog::kCompletePopup);
            return;
    }
}

void SceneButton(GameObject* parent, Vec2 at, const std::string& scene) {
    GameObject* o = Make(scene, parent, at, {440, 130});
    Picture(o, "Sprites/UI/Buttons/Orange", {.takesTouches = true, .sliced = true});
    Text* label = Title("Label", o, {0, 4}, PlayerLabel(scene), 46);
    label->rectTransform().sizeDelta({420, 110});
    const std::function<void()> open = scene == SceneNames::Game
                                           ? std::function<void()>(PlayChallenge)
                                           : [scene] { LoadSceneUtil::LoadScene(scene); };
    o->AddComponent<Button>()->onClick.AddListener(std::function<void()>([open] {
        SoundManager::NormalButtonClick();
        open();
    }));
}

}  // namespace

void BuildPlaceholderScene(Scene& scene) {
    AddPersistentObjects();
    // The home screen's start-up comes first, as it will in the home screen's own builder.
    if (scene.buildIndex() == 0) GameObject::Create("HomeStart")->AddComponent<HomeStart>();

    GameObject* canvas = SceneCanvas();

    const std::string theme = ThemeOf(scene.buildIndex());
    Picture(Stretched("Background", canvas),
            theme.empty() ? "Sprites/Home/Background" : "Sprites/Themes/" + theme + "/Background",
            {.takesTouches = true});

    Title("Title", canvas, {0, 640}, "Block Puzzle", 120);
    Title("SceneName", canvas, {0, 480}, scene.buildIndex() == 0 ? "Pick a board" : PlayerLabel(scene.name()),
          64);

    // A row of the theme's blocks, so the scene shows its wood.
    GameObject* blocks = Make("Blocks", canvas, {0, 250}, {0, 0});
    const Sprite* block =
        Resources::LoadSprite("Sprites/Themes/" + (theme.empty() ? "Grass" : theme) + "/Block");
    for (int i = 0; i < 5; ++i) {
        GameObject* b = Make("Block" + std::to_string(i), blocks, {(i - 2) * 120.0f, 0}, {110, 110});
        b->rectTransform().localRotation((i - 2) * 6.0f);
        Picture(b, block, {.takesTouches = true});
    }

    GameObject* buttons = Make("Scenes", canvas, {0, -300}, {1000, 700});
    int slot = 0;
    for (int index = 0; index < SceneManager::sceneCountInBuildSettings(); ++index) {
        const std::string name = SceneManager::NameOfBuildIndex(index);
        if (index == scene.buildIndex() || PlayerLabel(name).empty()) continue;
        if (scene.buildIndex() != 0 && index != 0) continue;  // away from home, the way back only
        SceneButton(buttons, {slot % 2 == 0 ? -240.0f : 240.0f, 180.0f - (slot / 2) * 170.0f}, name);
        ++slot;
    }
}

}  // namespace content
