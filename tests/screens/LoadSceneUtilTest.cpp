// The one way the game changes scene: behind a curtain, one change at a time, with the process-wide
// objects made once and the dialog stack and object pool left behind with the scene that goes.
#include "screens/LoadSceneUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/SceneFlow.h"
#include "core/ObjectPool.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "screens/GameController.h"
#include "tests/screens/DialogFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Harness;

// Three bare scenes of the game's kind: the persistent objects' loader first, then a canvas with one
// full-screen button that counts its clicks.
class LoadSceneUtilTest : public DialogFixture {
  protected:
    LoadSceneUtilTest() {
        content::RegisterSceneChangeCleanup();
        int index = 0;
        for (const char* name : {"Main", "GrassTheme", "SandTheme"}) {
            engine::SceneManager::Register(index++, name, [this, name](engine::Scene&) {
                ++(*builds)[name];
                content::AddPersistentObjects();
                GameObject* canvas = GameObject::Create("Canvas");
                canvas->rectTransform().sizeDelta({1080, 1920});
                canvas->AddComponent<engine::Canvas>();
                GameObject* button = GameObject::Create("Button", canvas);
                button->rectTransform().Stretch();
                button->AddComponent<engine::Image>();
                button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++*clicks; });
            });
        }
        engine::SceneManager::LoadScene("Main");
        h.StepFrames(1);
    }

    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    static bool CurtainShown() {
        return LoadSceneUtil::curtainImage && LoadSceneUtil::curtainImage->gameObject()->activeInHierarchy();
    }
    static size_t PersistentCopies(const std::string& name) {
        size_t n = 0;
        for (GameObject* root : engine::SceneManager::PersistentScene().GetRootGameObjects())
            n += root->name() == name && !root->destroyPending() ? 1 : 0;
        return n;
    }

    std::shared_ptr<std::map<std::string, int>> builds = std::make_shared<std::map<std::string, int>>();
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};

TEST_F(LoadSceneUtilTest, TheCurtainFadesInTheSceneChangesBehindItAndItFadesOut) {
    ASSERT_NE(LoadSceneUtil::Instance(), nullptr);
    EXPECT_FALSE(CurtainShown());
    LoadSceneUtil::LoadScene("GrassTheme");
    EXPECT_TRUE(LoadSceneUtil::IsLoading());

    h.StepSeconds(0.15f);
    EXPECT_TRUE(CurtainShown());
    EXPECT_NEAR(LoadSceneUtil::curtainImage->alpha(), 0.5f, 0.06f);
    EXPECT_EQ(Active(), "Main") << "the old scene stays until the curtain is up";

    h.StepSeconds(0.2f);
    EXPECT_EQ(Active(), "GrassTheme");
    EXPECT_TRUE(CurtainShown());
    EXPECT_GT(LoadSceneUtil::curtainImage->alpha(), 0.8f) << "the new scene appears from behind the curtain";

    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_FALSE(CurtainShown());
    EXPECT_FALSE(LoadSceneUtil::IsLoading());
    EXPECT_EQ((*builds)["GrassTheme"], 1);
}

// The change is announced the moment the curtain starts to close, while the old scene is still up,
// so the new scene's pictures can decode meanwhile; once per change, and never for a scene that
// is not in the build.
TEST_F(LoadSceneUtilTest, TheSceneOnItsWayIsAnnouncedBeforeTheCurtainCloses) {
    auto announced = std::make_shared<std::vector<std::string>>();
    engine::SceneManager::AddSceneAnnouncedListener([announced](std::string_view name) {
        announced->push_back(std::string(name) + " over " + Active());
    });
    const LogCapture quiet;
    LoadSceneUtil::LoadScene("Nowhere");
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    LoadSceneUtil::LoadScene("GrassTheme");
    EXPECT_EQ(*announced, std::vector<std::string>{"GrassTheme over Main"});
    LoadSceneUtil::LoadScene("SandTheme");  // ignored: a change is running
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_EQ(*announced, std::vector<std::string>{"GrassTheme over Main"});
}

// A double tap, or a level button pressed while the arcade one's change runs: one scene is loaded.
TEST_F(LoadSceneUtilTest, ChangesAskedForWhileOneRunsAreIgnored) {
    LoadSceneUtil::LoadScene("GrassTheme");
    h.StepFrames(1);
    LoadSceneUtil::LoadScene("GrassTheme");
    h.StepSeconds(0.25f);
    LoadSceneUtil::LoadScene("SandTheme");
    h.StepSeconds(0.15f);
    LoadSceneUtil::LoadScene("SandTheme");  // behind the curtain, while it fades out
    h.StepSeconds(2);
    EXPECT_EQ(Active(), "GrassTheme");
    EXPECT_EQ((*builds)["GrassTheme"], 1);
    EXPECT_EQ((*builds)["SandTheme"], 0);

    LoadSceneUtil::LoadScene("SandTheme");  // once it is down, the next change goes through
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_EQ(Active(), "SandTheme");
}

TEST_F(LoadSceneUtilTest, TheCurtainTakesTheTouchesWhileItRuns) {
    ASSERT_TRUE(h.Tap("Canvas/Button"));
    EXPECT_EQ(*clicks, 1);
    LoadSceneUtil::LoadScene("GrassTheme");
    // While it closes, when it is up and while it opens (each tap takes two frames of its own).
    for (float wait : {0.05f, 0.2f, 0.15f}) {
        SCOPED_TRACE(wait);
        h.StepSeconds(wait);
        h.Tap(engine::Vec2{0, 0});
    }
    EXPECT_EQ(*clicks, 1);
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    h.Tap(engine::Vec2{0, 0});
    EXPECT_EQ(*clicks, 2) << "the new scene takes touches once the curtain is gone";
}

// A renderer makes the new scene's pictures under the curtain and says when they are all there: the
// curtain stays fully up until then (or until kMaxCoverSeconds have gone, on a machine too busy),
// taking every touch, so nothing a player can press shows before the scene is whole.
TEST_F(LoadSceneUtilTest, TheCurtainStaysUpUntilTheSceneBehindItIsReady) {
    struct Case {
        const char* what;
        float readyAfter;  // real seconds after the new scene is built; < 0: never
        float opensAfter;
    };
    for (const Case& c : {Case{"ready at once", 0, 2 * engine::World::kFrameSeconds},
                          Case{"ready after 0.15 s", 0.15f, 0.15f},
                          Case{"never ready", -1, LoadSceneUtil::kMaxCoverSeconds}}) {
        SCOPED_TRACE(c.what);
        float builtAt = 1e9f;  // when the new scene replaced the old one
        engine::Resources::SetCoveredReadiness([&c, &builtAt] {
            return c.readyAfter >= 0 && engine::Time::unscaledTime() - builtAt >= c.readyAfter;
        });
        const int clicksBefore = *clicks;
        const std::string from = Active();
        LoadSceneUtil::LoadScene(from == "Main" ? "GrassTheme" : "Main");
        for (int frame = 0; frame < 120 && Active() == from; ++frame)
            h.StepFrames(1);
        ASSERT_NE(Active(), from);
        builtAt = engine::Time::unscaledTime();
        while (CurtainShown() && LoadSceneUtil::curtainImage->alpha() >= 1 &&
               engine::Time::unscaledTime() - builtAt < 2)
            h.Tap(engine::Vec2{0, 0});  // a tap takes frames of its own, as a player's does
        const float up = engine::Time::unscaledTime() - builtAt;
        EXPECT_NEAR(up, c.opensAfter, 3 * engine::World::kFrameSeconds)
            << "the curtain was up for " << up << " s";
        EXPECT_EQ(*clicks, clicksBefore) << "a touch went through the curtain";
        h.StepSeconds(LoadSceneUtil::kFadeSeconds + 0.05f);
        EXPECT_FALSE(CurtainShown());
        h.Tap(engine::Vec2{0, 0});
        EXPECT_EQ(*clicks, clicksBefore + 1) << "the scene takes touches once the curtain is gone";
    }
    engine::Resources::SetCoveredReadiness(nullptr);
}

TEST_F(LoadSceneUtilTest, AnUnknownSceneIsLoggedAndTheCurtainFadesBack) {
    const LogCapture log;
    LoadSceneUtil::LoadScene("Nowhere");
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_TRUE(log.Contains("error: LoadSceneUtil: there is no scene \"Nowhere\""));
    EXPECT_EQ(Active(), "Main");
    EXPECT_EQ((*builds)["Main"], 1) << "the scene the player is on is not rebuilt";
    EXPECT_FALSE(CurtainShown());
    EXPECT_FALSE(LoadSceneUtil::IsLoading());
}

TEST_F(LoadSceneUtilTest, TheProcessWideObjectsAreMadeOnceHoweverOftenScenesAreEntered) {
    for (const char* scene : {"GrassTheme", "Main", "SandTheme", "Main", "Main"}) {
        LoadSceneUtil::LoadScene(scene);
        h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    }
    EXPECT_EQ((*builds)["Main"], 4);
    EXPECT_EQ(PersistentCopies("LoadSceneUtil"), 1u);
    EXPECT_EQ(PersistentCopies("GameController"), 1u);

    // A scene that brings its own copy loses it; the first holder keeps its counts.
    GameController::Acquire().endChallengeStars = 2;
    GameObject::Create("GameController")->AddComponent<GameController>();
    GameObject::Create("LoadSceneUtil")->AddComponent<LoadSceneUtil>();
    h.StepFrames(1);
    EXPECT_EQ(PersistentCopies("LoadSceneUtil"), 1u);
    EXPECT_EQ(PersistentCopies("GameController"), 1u);
    EXPECT_EQ(Harness::Find("LoadSceneUtil"), LoadSceneUtil::Instance()->gameObject());
    EXPECT_EQ(GameController::Instance()->endChallengeStars, 2);
}

// A dialog of the old scene must not count as showing in the new one, nor its close callbacks run
// there; pooled blocks of the old scene are gone with it.
TEST_F(LoadSceneUtilTest, ASceneChangeLeavesTheDialogStackAndThePoolBehind) {
    GameObject* dialogObject = GameObject::Create("PauseDialog(Clone)");
    Dialog::dialogs.emplace_back(dialogObject->AddComponent<Dialog>());
    bool called = false;
    Dialog::AppendCloseCallBack([&called] { called = true; });
    ObjectPool::Instance().RecycleObj(GameObject::Create("block"));
    ASSERT_TRUE(Dialog::HasDialogShowing());

    LoadSceneUtil::LoadScene("GrassTheme");
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    EXPECT_FALSE(Dialog::CheckDialogShowing("PauseDialog"));
    EXPECT_TRUE(ObjectPool::Instance().pool.empty());

    // The next dialog's last close runs only its own callbacks.
    GameObject* next = GameObject::Create("Next(Clone)");
    auto* dialog = next->AddComponent<Dialog>();
    dialog->Show();
    dialog->Close();
    h.StepSeconds(1);
    EXPECT_FALSE(called);
}

}  // namespace
