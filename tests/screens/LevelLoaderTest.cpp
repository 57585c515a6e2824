// The home screen's play button: the stored level behind the loading screen, whose bar follows the
// pictures of the play scene being made ready, one scene change however the player presses on.
#include "screens/LevelLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/LevelTargets.h"
#include "core/Keys.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Lifecycle.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "screens/LoadSceneUtil.h"
#include "screens/MainController.h"
#include "screens/SceneNames.h"
#include "tests/screens/HomeScene.h"

namespace Keys = Core::Keys;
using engine::GameObject;
using engine::Harness;

namespace {

// Reads the bar at the end of every frame's updates, as the frame draws it: the frame that builds
// the play scene still draws the home screen.
class BarWatcher : public engine::Behaviour {
  public:
    std::vector<float> values;

  protected:
    void LateUpdate() override {
        const LevelLoader* loader = LevelLoader::Instance();
        if (loader && loader->progressBar && loader->loadingScene &&
            loader->loadingScene->activeInHierarchy())
            values.push_back(loader->progressBar->value());
    }
};

class LevelLoaderTest : public HomeScene {
  protected:
    LevelLoaderTest() {
        engine::Resources::SetPicturePreparer(
            [this](const engine::Sprite& sprite) { prepared.push_back(sprite.path); });
    }
    ~LevelLoaderTest() override { engine::Resources::SetPicturePreparer(nullptr); }

    static GameObject* LoadingScreen() {
        GameObject* canvas = Harness::Find("Canvas");
        return canvas ? canvas->Find("LoadingScreen") : nullptr;
    }
    static bool LoadingShown() {
        GameObject* screen = LoadingScreen();
        return screen && screen->activeInHierarchy();
    }
    static float Bar() {
        return LoadingScreen()->Find("Frame/ProgressBar")->GetComponent<engine::Slider>()->value();
    }
    static std::string LoadingText(std::string_view path) {
        return LoadingScreen()->Find(path)->GetComponent<engine::Text>()->text();
    }
    // Steps until the home screen has gone (at most two seconds), keeping the bar of each frame.
    std::vector<float> StepThroughTheLoad() {
        std::vector<float> bar;
        for (int frame = 0; frame < 120 && ActiveScene() == "Main"; ++frame) {
            bar.push_back(Bar());
            h.StepFrames(1);
        }
        return bar;
    }

    std::vector<std::string> prepared;
};

TEST_F(LevelLoaderTest, ThePlayButtonLoadsTheStoredLevelBehindTheLoadingScreen) {
    struct Case {
        int maxLevel;  // stored "MaxLevelNum"; 0: never stored
        int level;     // the level played
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{20, 20}, Case{56, 56}}) {
        SCOPED_TRACE("MaxLevelNum " + std::to_string(c.maxLevel));
        engine::StoredSettings::OpenInMemory();
        if (c.maxLevel) Keys::MaxLevelNum.Set(c.maxLevel);
        OpenHome();
        EXPECT_FALSE(LoadingShown());
        h.ClearCues();

        ASSERT_TRUE(h.Tap("PlayButton"));
        EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"play_button"});
        EXPECT_EQ(Keys::LevelNum.Get(), c.level);
        EXPECT_TRUE(LoadingShown()) << "up from the press";
        EXPECT_EQ(LoadingText("Frame/Caption"), "Level " + std::to_string(c.level));
        EXPECT_EQ(LoadingText("Frame/Progress"), "0%");

        StepThroughTheLoad();
        EXPECT_EQ(ActiveScene(), "PlayScene");
        EXPECT_EQ(MainController::Playmode, MainController::PlayMode::Level);
        EXPECT_EQ(MainController::LevelNum, c.level);
        EXPECT_EQ(MainController::TotalTarget, content::LevelTargetOf(c.level));
    }
}

// The bar is the share of the play scene's pictures made ready so far, from empty to full, and the
// scene's first frame draws nothing that was not made ready.
TEST_F(LevelLoaderTest, TheBarFollowsThePicturesMadeReadyAndTheSceneShowsOnlyThose) {
    OpenHome();
    ASSERT_TRUE(h.Tap("PlayButton"));
    prepared.clear();
    GameObject* watcher = GameObject::Create("BarWatcher");
    engine::DontDestroyOnLoad(watcher);
    const engine::Ref<BarWatcher> watch(watcher->AddComponent<BarWatcher>());
    StepThroughTheLoad();
    ASSERT_TRUE(watch);
    const std::vector<float> bar = watch->values;
    ASSERT_EQ(ActiveScene(), "PlayScene");
    ASSERT_GT(prepared.size(), 20u);

    // Four pictures a frame: the bar goes through each share in turn, from the first four to all of
    // them, and is full on screen before the scene replaces it.
    std::vector<float> shown;
    for (float value : bar)
        if (value > 0 && (shown.empty() || value != shown.back())) shown.push_back(value);
    std::vector<float> expected;
    for (size_t ready = 4; ready < prepared.size() + 4; ready += 4)
        expected.push_back(static_cast<float>(std::min(ready, prepared.size())) /
                           static_cast<float>(prepared.size()));
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i], expected[i], 1e-4f) << "step " << i;
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));

    const std::set<std::string> ready(prepared.begin(), prepared.end());
    std::vector<engine::Component*> live;
    engine::Lifecycle::CollectLive(engine::SceneManager::GetActiveScene().holder(), live);
    for (engine::Component* component : live)
        if (auto* image = dynamic_cast<engine::Image*>(component); image && image->sprite()) {
            EXPECT_TRUE(ready.contains(image->sprite()->path)) << image->sprite()->path;
        }
}

TEST_F(LevelLoaderTest, PressesAndTheBackKeyDuringTheLoadChangeNothing) {
    OpenHome();
    ASSERT_TRUE(h.Tap("PlayButton"));
    h.Tap("PlayButton");
    h.Tap("ArcadeButton");  // under the loading screen
    h.Back();
    EXPECT_FALSE(Harness::Find("Canvas")->Find("ExitScreenPopup")->activeSelf());
    EXPECT_TRUE(LoadSceneUtil::IsLoading()) << "what waits for a scene change waits for this one too";
    // A curtain change asked for by anything else, in the wait and during the load.
    LoadSceneUtil::LoadScene(SceneNames::GrassTheme);
    h.StepSeconds(LevelLoader::kWaitSeconds + 0.05f);
    LoadSceneUtil::LoadScene(SceneNames::SandTheme);
    StepThroughTheLoad();
    EXPECT_EQ(ActiveScene(), "PlayScene");
    h.StepSeconds(1);
    EXPECT_EQ(ActiveScene(), "PlayScene") << "no second change followed";
    EXPECT_EQ(MainController::Playmode, MainController::PlayMode::Level);
}

}  // namespace
