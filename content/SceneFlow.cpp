/*
 * Supplies what a scene needs around its own content: objects that outlast it, cleanup when it
 * unloads, and the start of the run. AddPersistentObjects creates a loader object and assigns it
 * one shared list of templates, whose builders assemble detached object trees.
 * RegisterSceneChangeCleanup hooks a listener that empties the dialog stack and the object pool
 * each time a scene unloads. LoadFirstScene runs the platform start-up, where needed, before it
 * asks for the scene.
 */
#include "content/SceneFlow.h"

#include <memory>
#include <vector>

#include "content/EconomyObjects.h"
#include "core/ObjectPool.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "screens/Dialog.h"
#include "screens/DontDestroyLoader.h"
#include "screens/GameController.h"
#include "screens/HomeStart.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace content {
namespace {

constexpr int kCurtainSortingOrder = 1000;  // above every dialog
constexpr engine::Color kCurtainColor = engine::Color::Rgb(0x1c120b);

// The curtain is a plain dark rectangle over the whole window; it takes touches while it is up.
std::unique_ptr<engine::GameObject> BuildLoadSceneUtil() {
    auto root = engine::GameObject::CreateDetached("LoadSceneUtil");
    root->rectTransform().sizeDelta({engine::Screen::kLayoutWidth, engine::Screen::kLayoutHeight});
    root->AddComponent<engine::Canvas>()->sortingOrder(kCurtainSortingOrder);
    engine::GameObject* curtain =
        root->AddChild(engine::GameObject::CreateDetached(std::string(LoadSceneUtil::kCurtainName)));
    curtain->rectTransform().Stretch();
    auto* image = curtain->AddComponent<engine::Image>();
    image->color(kCurtainColor);
    image->raycastTarget(true);
    root->AddComponent<LoadSceneUtil>();
    return root;
}

std::unique_ptr<engine::GameObject> BuildGameController() {
    auto root = engine::GameObject::CreateDetached("GameController");
    root->AddComponent<GameController>();
    return root;
}

// The list holds addresses, so both templates are static and declared before it; a local without
// static would leave dangling pointers. Everything is built on the first call and reused, which
// means the economy templates must also stay at their addresses for the whole run.
const std::vector<const engine::Template*>& PersistentTemplates() {
    static const engine::Template curtain{"Prefabs/LoadSceneUtil", BuildLoadSceneUtil};
    static const engine::Template stars{"Prefabs/GameController", BuildGameController};
    static const std::vector<const engine::Template*> list = [] {
        std::vector<const engine::Template*> all{&curtain, &stars};
        for (const engine::Template* economy : EconomyPersistentTemplates())
            all.push_back(economy);
        return all;
    }();
    return list;
}

}  // namespace

void AddPersistentObjects() {
    engine::GameObject* loader = engine::GameObject::Create("DontDestroyLoader");
    loader->AddComponent<DontDestroyLoader>()->persistentTemplates = PersistentTemplates();
}

void RegisterSceneChangeCleanup() {
    // The listener captures nothing and works on shared state, so it does not depend on any object
    // of the scene that is going.
    engine::SceneManager::AddSceneUnloadedListener([] {
        Dialog::ClearAllDialogs();
        ObjectPool::Instance().ClearPool();
    });
}

void LoadFirstScene(std::string_view scene) {
    if (scene != SceneNames::Main) HomeStart::StartUp();
    engine::SceneManager::LoadScene(scene);
}

}  // namespace content
