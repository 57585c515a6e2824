#include "engine/Scene.h"

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WorldState.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), holder_(GameObject::CreateDetached("")) {
    holder_->isSceneRoot_ = true;
    holder_->ownerScene_ = this;
    holder_->activeInHierarchy_ = true;
    holder_->rectTransform().sizeDelta({0, 0});
    Lifecycle::TreeChanged(*holder_);
}

Scene::~Scene() {
    // Unloading runs the teardown callbacks of every object while the scene still exists.
    std::vector<Ref<GameObject>> roots(holder_->children().begin(), holder_->children().end());
    for (auto& root : roots)
        if (root) Lifecycle::TearDown(*root);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& child : holder_->children())
        roots.push_back(child.get());
    return roots;
}

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    // A new registration is a new scene: the preload list of what was there goes with it.
    CurrentState().buildList[buildIndex] = {std::move(name), std::move(builder), {}};
}

void SceneManager::SetPreload(std::string_view name, std::vector<std::string> spritePaths) {
    for (auto& [index, entry] : CurrentState().buildList)
        if (entry.name == name) {
            entry.preload = std::move(spritePaths);
            return;
        }
    Log::Error("SetPreload: no scene named \"" + std::string(name) + "\" in the build list");
}

void SceneManager::AddToEveryScene(SceneBuilder builder) {
    CurrentState().everyScene.push_back(std::move(builder));
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(CurrentState().buildList.size());
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    const auto& list = CurrentState().buildList;
    auto it = list.find(buildIndex);
    return it == list.end() ? std::string{} : it->second.name;
}

int SceneManager::BuildIndexOf(std::string_view name) {
    for (const auto& [index, entry] : CurrentState().buildList)
        if (entry.name == name) return index;
    return -1;
}

namespace {
int IndexOf(std::string_view name) {
    return SceneManager::BuildIndexOf(name);
}

void Queue(int buildIndex, std::shared_ptr<AsyncOperation> op) {
    auto& state = CurrentState();
    if (!state.buildList.contains(buildIndex)) {
        Log::Error("LoadScene: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    state.pendingLoad = World::State::PendingLoad{buildIndex, std::move(op), 0};
}
}  // namespace

void SceneManager::LoadScene(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("LoadScene: no scene named \"" + std::string(name) + "\" in the build list");
        return;
    }
    Queue(index, nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    Queue(buildIndex, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("LoadSceneAsync: no scene named \"" + std::string(name) + "\" in the build list");
        return op;
    }
    Queue(index, op);
    return op;
}

void SceneManager::AddSceneUnloadedListener(std::function<void()> listener) {
    if (listener) CurrentState().sceneUnloaded.push_back(std::move(listener));
}

void SceneManager::AnnounceScene(std::string_view name) {
    for (const auto& listener : CurrentState().sceneAnnounced)
        listener(name);
}

void SceneManager::AddSceneAnnouncedListener(std::function<void(std::string_view)> listener) {
    if (listener) CurrentState().sceneAnnounced.push_back(std::move(listener));
}

Scene& SceneManager::GetActiveScene() {
    return *CurrentState().active;
}
Scene& SceneManager::PersistentScene() {
    return *CurrentState().persistent;
}

// Called by the frame loop at the very end of a frame.
void ApplyPendingSceneChange(World::State& state) {
    if (!state.pendingLoad) return;
    auto& pending = *state.pendingLoad;
    if (pending.op) {
        // The pictures first, a few a frame, so a loading screen can show the progress; the scene
        // is built on a later frame than the last of them, after that screen has shown them all done.
        const std::vector<std::string>& pictures = state.buildList.at(pending.buildIndex).preload;
        if (pending.prepared < pictures.size()) {
            const size_t end = std::min(pictures.size(), pending.prepared + SceneManager::kPicturesPerFrame);
            for (; pending.prepared < end; ++pending.prepared)
                Resources::PreparePicture(pictures[pending.prepared]);
            pending.op->progress = AsyncOperation::kReady * static_cast<float>(pending.prepared) /
                                   static_cast<float>(pictures.size());
            return;
        }
        pending.op->progress = AsyncOperation::kReady;
        if (!pending.op->allowSceneActivation) return;
    }
    const int index = pending.buildIndex;
    auto op = pending.op;
    state.pendingLoad.reset();

    const auto& entry = state.buildList.at(index);
    // The new scene is in place, asleep, before the old one is torn down, so teardown callbacks
    // always find an active scene. It is built asleep and woken at once: every Awake sees it whole.
    std::unique_ptr<Scene> old = std::move(state.active);
    state.active = std::make_unique<Scene>(entry.name, index);
    GameObject& holder = state.active->holder();
    holder.SetActive(false);
    old.reset();
    for (const auto& listener : state.sceneUnloaded)
        listener();
    entry.builder(*state.active);
    for (const SceneBuilder& extra : state.everyScene)
        extra(*state.active);
    holder.SetActive(true);
    if (op) {
        op->progress = 1;
        op->isDone = true;
    }
}

}  // namespace engine
