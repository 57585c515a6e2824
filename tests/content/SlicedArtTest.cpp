// Art drawn nine-sliced keeps its corners at their own size however wide the object is; art marked
// sliced whose sprite has no borders is stretched whole instead, so a wide button or plank shows
// fat, smeared corners next to its crisp neighbours. Every sliced picture on the screens a player
// meets first must therefore have borders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "screens/Dialog.h"
#include "tests/screens/HomeScene.h"

using engine::GameObject;
using engine::Harness;

namespace {

// The path and sprite of every active sliced picture whose sprite has no borders, in the active
// scene and among the objects kept across scenes (where dialogs open).
std::vector<std::string> SlicedPicturesWithoutBorders() {
    std::vector<std::string> found;
    for (const engine::Scene* scene :
         {&engine::SceneManager::GetActiveScene(), &engine::SceneManager::PersistentScene()})
        for (GameObject* root : scene->GetRootGameObjects())
            for (const engine::Image* image : root->GetComponentsInChildren<engine::Image>())
                if (image->type() == engine::Image::Type::Sliced && image->sprite() &&
                    !image->sprite()->sliced())
                    found.push_back(Harness::PathOf(*image->gameObject()) + " (" + image->sprite()->path +
                                    ")");
    return found;
}

class SlicedArt : public HomeScene {};

TEST_F(SlicedArt, TheHomeScreenTheMapAndTheShopDrawEverySlicedPictureWithBorders) {
    OpenHome();
    EXPECT_EQ(SlicedPicturesWithoutBorders(), std::vector<std::string>{}) << "home screen";
    ASSERT_TRUE(h.Tap("StartButton"));
    h.StepSeconds(1);
    EXPECT_EQ(SlicedPicturesWithoutBorders(), std::vector<std::string>{}) << "level map";
    ASSERT_TRUE(h.Tap("LevelBack"));
    h.StepSeconds(1);
    ASSERT_TRUE(h.Tap("CoinButton"));
    h.StepSeconds(1);
    ASSERT_TRUE(Dialog::CheckDialogShowing("ShopDialog"));
    EXPECT_EQ(SlicedPicturesWithoutBorders(), std::vector<std::string>{}) << "shop";
}

TEST_F(SlicedArt, EveryThemeBoardDrawsEverySlicedPictureWithBorders) {
    for (const char* theme : {"GrassTheme", "SandTheme", "IceTheme", "SpaceTheme"}) {
        engine::SceneManager::LoadScene(theme);
        h.StepSeconds(0.6f);
        ASSERT_EQ(ActiveScene(), theme);
        EXPECT_EQ(SlicedPicturesWithoutBorders(), std::vector<std::string>{}) << theme;
    }
}

}  // namespace
