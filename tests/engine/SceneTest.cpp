// Scene changes: at the end of the frame, persistent objects kept, the rest dropped, async progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Changes scenes through SceneManager and checks when the change takes hold and what outlives it.
// The fixture registers two scene builders; a test asks for a scene by name, by index or
// asynchronously, then steps the world, which is where the scene gets built. This counter is
// global because the components that raise it are created inside a builder, out of the test's
// reach.
int awakeCount = 0;
class CountsAwake : public Behaviour {
  protected:
    void Awake() override {
        ++awakeCount;
        // Awake sees the whole scene: its sibling built after it is already there.
        sawSibling = GameObject::FindInScenes("Second") != nullptr;
    }

  public:
    bool sawSibling = false;
};

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        // The counter outlives a test, so without this reset an earlier load of Main in the same
        // process would be counted as well.
        awakeCount = 0;
        SceneManager::Register(0, "Main", [](Scene&) {
            // First is built before Second, so an Awake run inside AddComponent would not find its
            // sibling.
            GameObject::Create("First")->AddComponent<CountsAwake>();
            GameObject::Create("Second");
        });
        SceneManager::Register(1, "GrassTheme", [](Scene&) { GameObject::Create("Board"); });
    }
    World world;
};
}  // namespace

TEST_F(SceneTest, LoadSceneWaitsForTheEndOfTheFrameAndWakesTheSceneWhole) {
    SceneManager::LoadScene("Main");
    // The request is only noted so far: no scene is active, which shows as an empty name.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    EXPECT_EQ(awakeCount, 1);
    EXPECT_TRUE(GameObject::FindInScenes("First")->GetComponent<CountsAwake>()->sawSibling);
}

TEST_F(SceneTest, SceneChangeKeepsPersistentObjectsAndDropsTheRest) {
    SceneManager::LoadScene(0);
    world.Step(World::kFrameSeconds);
    GameObject* keeper = GameObject::FindInScenes("Second");
    DontDestroyOnLoad(keeper);
    // A Ref can be tested after its object is gone and then reads false; a raw pointer would
    // dangle once the scene changed.
    Ref<GameObject> kept(keeper);
    Ref<GameObject> dropped(GameObject::FindInScenes("First"));

    SceneManager::LoadScene("GrassTheme");
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GrassTheme");
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->activeInHierarchy());
    EXPECT_FALSE(dropped);
    EXPECT_NE(GameObject::FindInScenes("Board"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsIgnored) {
    // Both ways of asking, by name and by index, must leave the current state alone.
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(42);
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
}

// The scene's pictures are made ready a few a frame before it is built, and the progress is their share.
TEST_F(SceneTest, AsyncLoadPreparesThePicturesWithTheProgressAndCanBeHeld) {
    std::vector<std::string> pictures, prepared;
    for (int i = 0; i < 10; ++i) {
        pictures.push_back("Pictures/P" + std::to_string(i));
        Sprite sprite;
        // A path is enough here, as the preparer set below only notes it and opens no picture.
        sprite.path = pictures.back();
        Resources::RegisterSprite(sprite);
    }
    SceneManager::SetPreload("GrassTheme", pictures);
    Resources::SetPicturePreparer([&](const Sprite& sprite) { prepared.push_back(sprite.path); });
    auto op = SceneManager::LoadSceneAsync("GrassTheme");
    // Set before the first step, so that the scene is not built as soon as its pictures are ready.
    op->allowSceneActivation = false;
    // Ten pictures go in frames of 4, 4 and 2, giving a progress of 0.36, 0.72 and 0.9. The last
    // tenth is left for building the scene.
    for (const size_t ready : {4u, 8u, 10u}) {
        world.Step(World::kFrameSeconds);
        EXPECT_EQ(prepared.size(), ready);
        EXPECT_FLOAT_EQ(op->progress, 0.9f * static_cast<float>(ready) / 10);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    }
    EXPECT_EQ(prepared, pictures);
    // With nothing left to prepare, further frames must neither raise the progress nor build the
    // held scene.
    world.Step(World::kFrameSeconds);
    world.Step(World::kFrameSeconds);
    // The preparer captures the local vector by reference, so it has to be removed before the test
    // returns.
    Resources::SetPicturePreparer(nullptr);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");

    op->allowSceneActivation = true;
    world.Step(World::kFrameSeconds);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GrassTheme");
}

// A scene without pictures to prepare is built at the end of the first frame.
TEST_F(SceneTest, AsyncLoadOfASceneWithNothingToPrepareIsDoneInOneFrame) {
    auto op = SceneManager::LoadSceneAsync("GrassTheme");
    world.Step(World::kFrameSeconds);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GrassTheme");
}
