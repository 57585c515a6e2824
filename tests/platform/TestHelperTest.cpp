// The test group's board model and the last purchase, read through the platform layer (the desktop
// stand-in with its configuration file) and the encrypted store.
#include <gtest/gtest.h>

#include "core/KVStorage.h"
#include "platform/Reg.h"
#include "platform/TestHelper.h"
#include "tests/support/DesktopPlatformFixture.h"

namespace {

// Checks TestHelper, which takes its answers from whichever platform object is registered in
// Core::Reg and from the key-value store. The constructor registers the fixture's own api and
// opens the store in the fixture's folder; a test then writes the configuration file and calls
// Initialize before asking. The registration is a plain pointer to a member, so the destructor
// clears it while that member still exists.
class TestHelperTest : public ::testing::Test, public DesktopPlatformFixture {
  protected:
    TestHelperTest() {
        Core::Reg::SetPlatformAPI(&api);
        Core::KVStorage::Open({folder.path(), "3fa9c0d1"});
    }
    ~TestHelperTest() override { Core::Reg::SetPlatformAPI(nullptr); }
    AndroidAPI api;
};

TEST_F(TestHelperTest, TheEightByEightModelOnlyForGameModelTwo) {
    struct Case {
        const char* configFile;  // empty: no file
        bool eight;
    };
    // The value is read as a whole number where it can be: the text "2" counts as 2 and 2.7 is cut
    // to 2. A flag, a word, a number far beyond int such as 1e300, and a configuration that is not
    // a readable object all give false.
    const Case cases[] = {
        {"", false},
        {R"({"testConfig": {"game_model": 2}})", true},
        {R"({"testConfig": {"game_model": "2"}})", true},
        {R"({"testConfig": {"game_model": 2.7}})", true},
        {R"({"testConfig": {"game_model": 1}})", false},
        {R"({"testConfig": {}})", false},
        {R"({"testConfig": {"game_model": "two"}})", false},
        {R"({"testConfig": {"game_model": true}})", false},
        {R"({"testConfig": {"game_model": 1e300}})", false},
        {R"({"testConfig": "{game_model: 2"})", false},
        {R"({"testConfig": "[2]"})", false},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, or the case without a file would read it. Initialize
        // has to follow the write for the new text to count.
        std::filesystem::remove(folder.path() / "desktop-config.json");
        if (*c.configFile) WriteFile("desktop-config.json", c.configFile);
        api.Initialize();
        EXPECT_EQ(TestHelper::IsEightGameModel(), c.eight) << c.configFile;
    }
}

TEST_F(TestHelperTest, WithoutThePlatformTheConfigurationIsANullNode) {
    engine::AndroidInterop::SetBackend(nullptr);
    AndroidAPI none;
    none.Initialize();
    Core::Reg::SetPlatformAPI(&none);
    // The optional holds a value, and that value is a JSON null. An empty optional would not
    // compare equal.
    EXPECT_EQ(TestHelper::GetConfig("game_model"), std::optional<nlohmann::json>(nlohmann::json()));
    EXPECT_FALSE(TestHelper::IsEightGameModel());
    EXPECT_EQ(TestHelper::GetIapGuideTestMode(), 1);
    EXPECT_EQ(TestHelper::GetPurchasedTestMode(), 1);
    EXPECT_EQ(TestHelper::GetTestGroup(), "");
}

TEST_F(TestHelperTest, TheLastPurchaseIsKeptAsTheStoreSpelledIt) {
    EXPECT_EQ(TestHelper::GetLastPurchaseSku(), "");
    // The capitals must survive: the name is stored as given, not brought back to the lower-case
    // product name.
    TestHelper::RecordPurchasedAction("COIN_10");
    Core::KVStorage::Open({folder.path(), "3fa9c0d1"});  // read back from the file
    EXPECT_EQ(TestHelper::GetLastPurchaseSku(), "COIN_10");
}

}  // namespace
