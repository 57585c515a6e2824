#pragma once
// Scenes and the scene manager. The build list names every scene with its position; a scene is
// made by a builder function (content/ registers them). LoadScene replaces the active scene at the
// end of the frame; LoadSceneAsync spreads the change over several frames and reports progress.
// Objects passed to DontDestroyOnLoad live in a persistent scene that is never unloaded.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Scene {
  public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    GameObject& holder() { return *holder_; }  // the hidden parent of the root objects

  private:
    std::string name_;
    int buildIndex_;
    std::unique_ptr<GameObject> holder_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous scene change. Before the scene is built its pictures are made ready
// to draw (SceneManager::SetPreload), a few each frame, and progress follows them up to 0.9; there the
// change waits while allowSceneActivation is false, then the scene is built and isDone becomes true.
struct AsyncOperation {
    static constexpr float kReady = 0.9f;  // everything made ready; the scene is built next
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
  public:
    static void Register(int buildIndex, std::string name, SceneBuilder builder);
    // Runs after every scene's own builder, before the scene wakes: what every scene carries, as
    // an editor would place it in each one. Builders added later run later.
    static void AddToEveryScene(SceneBuilder builder);
    static int sceneCountInBuildSettings();
    static std::string NameOfBuildIndex(int buildIndex);  // "" when out of range
    static int BuildIndexOf(std::string_view name);       // -1 when the list has no such scene

    // Unknown names are logged and ignored.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // The pictures (sprite paths) an asynchronous load of the scene makes ready before building it,
    // so that its first frame need not decode them. A plain LoadScene does not wait for them.
    static void SetPreload(std::string_view name, std::vector<std::string> spritePaths);

    // Runs on every scene change, after the old scene is torn down and before the new one is built:
    // the place for process-wide state that must not carry one scene's objects into the next.
    static void AddSceneUnloadedListener(std::function<void()> listener);
    // A change to this scene is on its way (a curtain is closing over the old one): what the new
    // scene needs first can be made ready meanwhile, off the frame that builds it.
    static void AnnounceScene(std::string_view name);
    static void AddSceneAnnouncedListener(std::function<void(std::string_view)> listener);

    static Scene& GetActiveScene();
    static Scene& PersistentScene();

    static constexpr int kPicturesPerFrame = 4;  // made ready per frame by an asynchronous change
};

}  // namespace engine
