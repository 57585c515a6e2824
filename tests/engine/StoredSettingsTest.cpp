#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>

#include "engine/Files.h"
#include "engine/StoredSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using engine::StoredSettings;
namespace fs = std::filesystem;

namespace {
class StoredSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { StoredSettings::OpenInMemory(); }
    void TearDown() override { StoredSettings::Close(); }
};
}  // namespace

TEST_F(StoredSettingsTest, ReadsGiveTheFallbackAndNeverStoreIt) {
    EXPECT_EQ(StoredSettings::GetInt("Money", 100), 100);
    EXPECT_EQ(StoredSettings::GetInt("Money"), 0);
    EXPECT_EQ(StoredSettings::GetString("Coin"), "");
    EXPECT_EQ(StoredSettings::GetString("Coin", "none"), "none");
    EXPECT_FALSE(StoredSettings::HasKey("Money"));
    EXPECT_TRUE(StoredSettings::All().empty());
}

TEST_F(StoredSettingsTest, WritesReplaceTheValueAndItsType) {
    StoredSettings::SetInt("k", 5);
    StoredSettings::SetInt("k", -6);
    EXPECT_EQ(StoredSettings::GetInt("k", 0), -6);
    StoredSettings::SetString("k", "LoseOne");
    EXPECT_EQ(StoredSettings::GetString("k"), "LoseOne");
    EXPECT_EQ(StoredSettings::GetInt("k", 9), 9);  // a string is not an integer
    StoredSettings::SetInt("k", 1);
    EXPECT_EQ(StoredSettings::GetString("k", "x"), "x");
    StoredSettings::DeleteKey("k");
    EXPECT_FALSE(StoredSettings::HasKey("k"));
}

TEST_F(StoredSettingsTest, KeysAreExactAndValuesKeepEveryByte) {
    const std::string awkward("a'b\"c;\0d\xC3\xA9", 10);
    StoredSettings::SetString("Key", awkward);
    StoredSettings::SetInt("key", 2);
    StoredSettings::SetString("", "empty key");
    EXPECT_EQ(StoredSettings::GetString("Key"), awkward);
    EXPECT_EQ(StoredSettings::GetInt("key"), 2);
    auto all = StoredSettings::All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, "");
    EXPECT_EQ(all[1].key, "Key");
    EXPECT_FALSE(all[1].isInt);
    EXPECT_EQ(all[2].key, "key");
    EXPECT_TRUE(all[2].isInt);
    EXPECT_EQ(all[2].intValue, 2);
}

TEST(StoredSettingsFile, ValuesSurviveACloseAndReopen) {
    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    StoredSettings::OpenFile(file);
    StoredSettings::SetInt("Money", 160);
    StoredSettings::SetString("Coin", "Purchase");
    StoredSettings::SetInt("Hammer", 2);
    StoredSettings::DeleteKey("Hammer");
    StoredSettings::Close();

    StoredSettings::OpenFile(file);
    EXPECT_EQ(StoredSettings::GetInt("Money", 100), 160);
    EXPECT_EQ(StoredSettings::GetString("Coin"), "Purchase");
    EXPECT_FALSE(StoredSettings::HasKey("Hammer"));
    StoredSettings::Close();
}

TEST(StoredSettingsFile, AnUnreadableDatabaseIsSetAsideAndReplaced) {
    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    const std::string junk(8192, 'x');
    ASSERT_TRUE(engine::files::WriteAtomic(file, junk));
    LogCapture log;
    StoredSettings::OpenFile(file);
    EXPECT_TRUE(log.Contains("kept the unreadable file"));
    EXPECT_FALSE(StoredSettings::HasKey("Money"));
    StoredSettings::SetInt("Money", 7);
    StoredSettings::Close();

    bool keptJunk = false;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        keptJunk = keptJunk || engine::files::ReadAll(entry.path()) == junk;
    EXPECT_TRUE(keptJunk);
    StoredSettings::OpenFile(file);
    EXPECT_EQ(StoredSettings::GetInt("Money"), 7);
    StoredSettings::Close();
}

TEST(StoredSettingsFile, AFolderThatCannotHoldTheDatabaseFallsBackToMemory) {
    TempFolder dir;
    const fs::path blocker = dir.path() / "not-a-folder";
    ASSERT_TRUE(engine::files::WriteAtomic(blocker, "file"));
    LogCapture log;
    StoredSettings::OpenFile(blocker / "settings.sqlite");
    EXPECT_TRUE(log.Contains("settings will not be kept after this run"));
    StoredSettings::SetInt("Money", 3);
    EXPECT_EQ(StoredSettings::GetInt("Money"), 3);
    StoredSettings::Close();
}

// Another connection holding the write lock makes the game's write fail (after its busy wait).
TEST(StoredSettingsFile, AFailedWriteIsLoggedAndKeptForTheRun) {
    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    StoredSettings::OpenFile(file);
    StoredSettings::SetInt("Money", 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    StoredSettings::SetInt("Money", 2);
    StoredSettings::SetString("Coin", "LoseOne");
    StoredSettings::DeleteKey("Money");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(log.Contains("kept for this run only"));
    EXPECT_TRUE(log.Contains("cannot delete the setting"));
    EXPECT_FALSE(StoredSettings::HasKey("Money"));
    EXPECT_EQ(StoredSettings::GetString("Coin"), "LoseOne");
    ASSERT_EQ(StoredSettings::All().size(), 1u);
    // Once the store can write again, a new write reaches the disk.
    StoredSettings::SetInt("Money", 3);
    StoredSettings::Close();
    StoredSettings::OpenFile(file);
    EXPECT_EQ(StoredSettings::GetInt("Money"), 3);
    EXPECT_FALSE(StoredSettings::HasKey("Coin"));
    StoredSettings::Close();
}
