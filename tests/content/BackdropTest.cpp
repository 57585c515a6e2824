// The backdrop the game starts decoding before it builds its first scene must be the one that
// scene really draws first, for every scene of the build; otherwise the first frame waits for a
// picture decoded in vain.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "engine/World.h"
#include "screens/SceneNames.h"

TEST(BackdropTest, EachSceneDrawsTheBackdropNamedForItFirst) {
    engine::Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
    engine::StoredSettings::OpenInMemory();
    for (std::string_view scene : SceneNames::kBuildList) {
        SCOPED_TRACE(std::string(scene));
        engine::World world;
        content::RegisterContent();
        engine::SceneManager::LoadScene(scene);
        world.Step(0);
        engine::DrawList list;
        list.Build(world);
        ASSERT_FALSE(list.commands().empty());
        const engine::Sprite* first = list.commands().front().sprite;
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->path, content::BackdropOf(scene));
    }
    engine::Resources::SetAssetRoots({});
    engine::Log::Enabled(true);  // the home screen's start-up silences the game's lines for the run
}
