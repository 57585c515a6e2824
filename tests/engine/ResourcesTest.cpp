// Resources by path: files under the asset roots, registered assets, and pointers that stay good.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {
// Resolves paths such as "Sprites/A" to assets, looking in two temporary asset roots, generated
// before source. The fixture fills both folders and hands them to Resources; each test then loads,
// lists, registers or instantiates through its static calls. The pointers that come back belong to
// Resources, so tests compare them to see whether an asset was replaced or updated in place.
class ResourcesTest : public ::testing::Test {
  protected:
    ResourcesTest() {
        files::WriteAtomic(generated.path() / "Sprites" / "A.png", "png");
        // A is in both roots, as .png in the first and .svg in the second, so its file tells which
        // root won. B is only in the second.
        files::WriteAtomic(source.path() / "Sprites" / "A.svg", "<svg/>");
        files::WriteAtomic(source.path() / "Sprites" / "B.svg", "<svg/>");
        files::WriteAtomic(source.path() / "Levels" / "level_7.json", "{}");
        Resources::SetAssetRoots({generated.path(), source.path()});
    }
    // The body runs before the members are destroyed, so Resources lets go of the roots while both
    // folders still exist.
    ~ResourcesTest() override { Resources::SetAssetRoots({}); }
    TempFolder generated, source;
    World world;
};
}  // namespace

TEST_F(ResourcesTest, FilesAreFoundByPathFirstRootFirst) {
    const Sprite* a = Resources::LoadSprite("Sprites/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->file, generated.path() / "Sprites" / "A.png");
    EXPECT_EQ(Resources::LoadSprite("Sprites/B")->file.extension(), ".svg");
    ASSERT_NE(Resources::LoadText("Levels/level_7"), nullptr);
    EXPECT_EQ(Resources::LoadText("Levels/level_7")->text, "{}");
}

TEST_F(ResourcesTest, MissingOrEscapingPathsLoadAsNull) {
    // Joining a root with "/etc/passwd" in std::filesystem drops the root and leaves the absolute
    // path, so such a path must be refused and not merely joined.
    for (const char* path : {"Sprites/None", "../outside", "/etc/passwd", ""}) {
        EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
        EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
    }
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Dialogs/None"), nullptr);
    // A failed LoadTemplate can therefore be passed straight on: Instantiate gives null back.
    EXPECT_EQ(Instantiate(nullptr, nullptr), nullptr);
}

// A folder's pictures from every root, with their subfolders, each once, and nothing outside the roots.
TEST_F(ResourcesTest, AFoldersPicturesAreListedFromEveryRootOnce) {
    files::WriteAtomic(source.path() / "Sprites" / "Sub" / "C.png", "png");
    files::WriteAtomic(source.path() / "Sprites" / "notes.txt", "not a picture");
    // Names come back without their extension, ready for LoadSprite, and comparing whole vectors
    // fixes their order too.
    EXPECT_EQ(Resources::SpritePathsUnder("Sprites"),
              (std::vector<std::string>{"Sprites/A", "Sprites/B", "Sprites/Sub/C"}));
    EXPECT_EQ(Resources::SpritePathsUnder("Sprites/Sub"), std::vector<std::string>{"Sprites/Sub/C"});
    // The second climbs out only after a real folder, and the third is absolute: it is refused
    // even though it names a root itself.
    for (const std::string& escaping :
         {std::string("../"), std::string("Sprites/../.."), generated.path().string()})
        EXPECT_TRUE(Resources::SpritePathsUnder(escaping).empty()) << escaping;
    EXPECT_TRUE(Resources::SpritePathsUnder("Nowhere").empty());
}

TEST_F(ResourcesTest, RegisteringAgainUpdatesTheAssetAnImageAlreadyHolds) {
    const Sprite* held = Resources::LoadSprite("Sprites/A");
    // This registration brings borders of 10 but no file. The held pointer must see the borders
    // and keep the file found on disk.
    Resources::RegisterSprite({"Sprites/A", {}, 10, 10, 10, 10});
    EXPECT_EQ(Resources::LoadSprite("Sprites/A"), held);
    EXPECT_FLOAT_EQ(held->borderLeft, 10);
    EXPECT_EQ(held->file, generated.path() / "Sprites" / "A.png");
}

TEST_F(ResourcesTest, InstantiateBuildsAFreshCopyEachTime) {
    // The builder returns a detached object, so Instantiate has to put it under the parent and
    // leave it active.
    Resources::RegisterTemplate("BurloWidgets/block", [] { return GameObject::CreateDetached("block"); });
    const Template* tpl = Resources::LoadTemplate("BurloWidgets/block");
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = Instantiate(tpl, parent);
    GameObject* b = Instantiate(tpl, parent);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "block");
    EXPECT_EQ(a->parent(), parent);
    EXPECT_TRUE(a->activeInHierarchy());
}
