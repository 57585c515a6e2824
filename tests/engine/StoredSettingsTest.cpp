/*
 * Checks a key-value settings store kept in SQLite: typed reads with fallbacks, persistence across
 * reopening, and what happens when the file is damaged, locked, out of reach or written by
 * something else. The store is one static object for the whole process, so each case has to open
 * it before use and close it before the next one. The fixture's cases use an in-memory database,
 * while the file cases open one in a temporary folder. Several of these bring in a second SQLite
 * connection, either to hold the write lock or to see what has really been committed.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/StoredSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using engine::StoredSettings;
namespace fs = std::filesystem;

namespace {
class StoredSettingsTest : public ::testing::Test {
  protected:
    // A new in-memory database for each case keeps keys from leaking between them through the
    // static store.
    void SetUp() override { StoredSettings::OpenInMemory(); }
    void TearDown() override { StoredSettings::Close(); }
};
}  // namespace

TEST_F(StoredSettingsTest, ReadsGiveTheFallbackAndNeverStoreIt) {
    EXPECT_EQ(StoredSettings::GetInt("Money", 100), 100);
    EXPECT_EQ(StoredSettings::GetInt("Money"), 0);
    EXPECT_EQ(StoredSettings::GetString("Coin"), "");
    EXPECT_EQ(StoredSettings::GetString("Coin", "none"), "none");
    // The reads above passed fallbacks for this key. Had one of them been written back, the key
    // would exist now.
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
    // The type check works in both directions: after this write the old string is gone, and a
    // string read of the integer gives its fallback.
    StoredSettings::SetInt("k", 1);
    EXPECT_EQ(StoredSettings::GetString("k", "x"), "x");
    StoredSettings::DeleteKey("k");
    EXPECT_FALSE(StoredSettings::HasKey("k"));
}

TEST_F(StoredSettingsTest, KeysAreExactAndValuesKeepEveryByte) {
    // The explicit length of 10 is needed because the text holds a zero byte, at which the plain
    // constructor would stop. The quotes and the semicolon would break a statement built by
    // pasting the value into SQL.
    const std::string awkward("a'b\"c;\0d\xC3\xA9", 10);
    StoredSettings::SetString("Key", awkward);
    StoredSettings::SetInt("key", 2);
    StoredSettings::SetString("", "empty key");
    EXPECT_EQ(StoredSettings::GetString("Key"), awkward);
    EXPECT_EQ(StoredSettings::GetInt("key"), 2);
    // The list comes back in byte order: the empty key first, then \"Key\" before \"key\", since
    // capitals sort lower. The two spellings must remain separate entries.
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
    // Written and then deleted before the close, so the reopened file shows that deletions persist
    // as well as values.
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
    // A SQLite file begins with a fixed header text, which this run of one letter does not have,
    // so SQLite refuses it as a database.
    const std::string junk(8192, 'x');
    ASSERT_TRUE(engine::files::WriteAtomic(file, junk));
    LogCapture log;
    StoredSettings::OpenFile(file);
    EXPECT_TRUE(log.Contains("kept the unreadable file"));
    EXPECT_FALSE(StoredSettings::HasKey("Money"));
    StoredSettings::SetInt("Money", 7);
    StoredSettings::Close();

    bool keptJunk = false;
    // The old file is looked for by its content, so this check does not depend on the name it was
    // given.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        keptJunk = keptJunk || engine::files::ReadAll(entry.path()) == junk;
    EXPECT_TRUE(keptJunk);
    // Reading the value after another open shows that the replacement is a real file and not a
    // database in memory.
    StoredSettings::OpenFile(file);
    EXPECT_EQ(StoredSettings::GetInt("Money"), 7);
    StoredSettings::Close();
}

TEST(StoredSettingsFile, AFolderThatCannotHoldTheDatabaseFallsBackToMemory) {
    TempFolder dir;
    // A regular file stands where the parent folder should be, so the path below it can be neither
    // created nor opened.
    const fs::path blocker = dir.path() / "not-a-folder";
    ASSERT_TRUE(engine::files::WriteAtomic(blocker, "file"));
    LogCapture log;
    StoredSettings::OpenFile(blocker / "settings.sqlite");
    EXPECT_TRUE(log.Contains("this run plays from memory"));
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
    // An exclusive transaction takes the write lock at once, whereas a plain BEGIN would wait for
    // its first statement. From here to the rollback the store's writes cannot reach the file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    StoredSettings::SetInt("Money", 2);
    StoredSettings::SetString("Coin", "LoseOne");
    StoredSettings::DeleteKey("Money");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(log.Contains("tried again with the next write"));
    EXPECT_TRUE(log.Contains("cannot delete the setting"));
    // The file still holds Money = 1, because the deletion failed too. Reads must therefore prefer
    // what is kept in memory over what is stored, and the same goes for the full list, which shows
    // Coin alone.
    EXPECT_FALSE(StoredSettings::HasKey("Money"));
    EXPECT_EQ(StoredSettings::GetString("Coin"), "LoseOne");
    ASSERT_EQ(StoredSettings::All().size(), 1u);
    // Once the store can write again, the next write takes the kept ones with it.
    StoredSettings::SetInt("Money", 3);
    StoredSettings::Close();
    StoredSettings::OpenFile(file);
    EXPECT_EQ(StoredSettings::GetInt("Money"), 3);
    // Coin was not written again after the lock went away; it reached the file along with the
    // write of Money.
    EXPECT_EQ(StoredSettings::GetString("Coin"), "LoseOne");
    StoredSettings::Close();
}

TEST(StoredSettingsFile, AWriteThatFailedUntilTheEndIsStoredAtClose) {
    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    StoredSettings::OpenFile(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture quiet;
        StoredSettings::SetInt("HigherScore", 420);
    }
    // The lock has to be released before the close, since that close makes the last attempt to
    // write the kept value.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    StoredSettings::Close();  // no write in between: the exit is the last chance
    StoredSettings::OpenFile(file);
    EXPECT_EQ(StoredSettings::GetInt("HigherScore"), 420);
    StoredSettings::Close();
}

namespace {
// Adds the suffix to the file name itself, giving settings.sqlite-wal. The / operator would
// instead name an entry inside a folder called settings.sqlite.
fs::path Beside(const fs::path& file, const char* suffix) {
    fs::path side = file;
    side += suffix;
    return side;
}
}  // namespace

// Only what SQLite calls damaged goes aside, and its journal goes with it, under the same stamp.
TEST(StoredSettingsFile, ADamagedDatabaseGoesAsideWithItsJournal) {
    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    ASSERT_TRUE(engine::files::WriteAtomic(file, std::string(8192, 'x')));
    // SQLite names its write-ahead log and shared-memory index after the database. Left in place,
    // they would lie beside the fresh database as if they belonged to it.
    ASSERT_TRUE(engine::files::WriteAtomic(Beside(file, "-wal"), "journal"));
    ASSERT_TRUE(engine::files::WriteAtomic(Beside(file, "-shm"), "index"));
    LogCapture log;
    StoredSettings::OpenFile(file);
    EXPECT_TRUE(log.Contains("is damaged"));
    // No reason for memory-only play means the run went on with a new database on disk.
    EXPECT_FALSE(StoredSettings::MemoryOnlyReason().has_value());
    StoredSettings::Close();

    std::optional<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // Three files carry the .bad- name and a directory is listed in no fixed order, so the two
        // side files are skipped to find the database itself. Their names are then derived from
        // it, which proves the shared stamp.
        const bool journal = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("settings.sqlite.bad-") && !journal) aside = entry.path();
    }
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(engine::files::ReadAll(Beside(*aside, "-wal")), "journal");
    EXPECT_EQ(engine::files::ReadAll(Beside(*aside, "-shm")), "index");
}

// Out of reach is not damage: the file is left exactly as it was, and the run says once that it
// plays from memory.
TEST(StoredSettingsFile, ADatabaseThatCannotBeOpenedIsLeftUntouched) {
    // Each case brings its own way to block the path, run before the store opens it, and says
    // whether it has any effect for root.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> block;
        bool needsNonRoot;
    };
    const std::vector<Case> cases = {
        {"a folder in its place", [](const fs::path& f) { fs::create_directories(f / "inside"); }, false},
        {"no permission to read it",
         [](const fs::path& f) {
             // A valid database with a value in it is made first, so that the missing permission
             // is the sole reason the open fails.
             StoredSettings::OpenFile(f);
             StoredSettings::SetInt("Money", 900);
             StoredSettings::Close();
             fs::permissions(f, fs::perms::none);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0) continue;  // permissions do not stop root
        TempFolder dir;
        const fs::path file = dir.path() / "settings.sqlite";
        c.block(file);
        // Reading the type needs no permission on the file itself, so it works in both cases and
        // can be compared after the close.
        const auto before = fs::status(file).type();
        LogCapture log;
        StoredSettings::OpenFile(file);
        // Exactly one error for the failed open. The reads and writes below then work from memory.
        EXPECT_EQ(log.Count("error"), 1u);
        EXPECT_TRUE(log.Contains("plays from memory"));
        ASSERT_TRUE(StoredSettings::MemoryOnlyReason().has_value());
        StoredSettings::SetInt("Money", 5);
        EXPECT_EQ(StoredSettings::GetInt("Money"), 5);
        StoredSettings::Close();
        EXPECT_EQ(fs::status(file).type(), before);
        size_t entries = 0;
        // An entry set aside counts as 100, so it cannot be mistaken for the one expected entry.
        // Without that weight, a file that had merely been renamed would still give a total of 1.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            entries += entry.path().filename().string().find(".bad-") != std::string::npos ? 100 : 1;
        EXPECT_EQ(entries, 1u);  // nothing set aside, nothing added
        // The owner's rights are given back only after the checks, since before them the file has
        // to stay as the store found it.
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST(StoredSettingsFile, TheJournalStaysSmallAndIsFoldedInAtClose) {
    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    StoredSettings::OpenFile(file);
    std::uintmax_t largest = 0;
    // These are 8000 separate writes. A write-ahead log takes whole pages for each commit, so it
    // would grow far beyond the 2 MiB limit below if it were never folded back and reused.
    for (int i = 0; i < 4000; ++i) {
        StoredSettings::SetInt("Money", i);
        StoredSettings::SetString("Coin", std::string(200, static_cast<char>('a' + i % 26)));
        std::error_code ec;
        // When the file is missing, file_size returns the largest possible number along with an
        // error. Multiplying by 0 turns that into an empty size, which would otherwise win the
        // maximum.
        largest = std::max(largest, fs::file_size(Beside(file, "-wal"), ec) * (ec ? 0 : 1));
    }
    EXPECT_LE(largest, 2u << 20);
    StoredSettings::Close();
    std::error_code ec;
    // A journal that was removed and one that was emptied both count as 0 here.
    EXPECT_EQ(fs::file_size(Beside(file, "-wal"), ec) * (ec ? 0 : 1), 0u);
    StoredSettings::OpenFile(file);
    EXPECT_EQ(StoredSettings::GetInt("Money"), 3999);
    StoredSettings::Close();
}

// A database written by something else: keys that are not text, values of every SQLite type. What
// is not a setting of ours reads as absent; nothing of it crashes a read.
TEST(StoredSettingsFile, ValuesOfForeignTypesReadAsTheFallback) {
    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The columns have no declared type, so SQLite stores each value in the type it is given
    // instead of converting it. That is how a null, a number and a blob can stand as keys.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TABLE settings (key, value);"
                           "INSERT INTO settings VALUES (NULL, 1), (7, 2), (x'00', 3), ('Money', NULL),"
                           "('Big', 9999999999), ('Real', 1.5), ('Blob', x'41ff'), ('Coin', 'LoseOne');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    StoredSettings::OpenFile(file);
    EXPECT_EQ(StoredSettings::GetInt("Money", 100), 100);
    EXPECT_FALSE(StoredSettings::HasKey("Money"));
    // 9999999999 does not fit a 32-bit int, so the fallback is returned and not a cut-off number.
    EXPECT_EQ(StoredSettings::GetInt("Big", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("Real"), "1.5");
    EXPECT_EQ(StoredSettings::GetString("Coin"), "LoseOne");
    std::vector<std::string> keys;
    for (const auto& entry : StoredSettings::All())
        keys.push_back(entry.key);
    // Left out are the three rows whose keys are not text, Money with its null and Big, which is
    // out of range. The real number is listed, in line with its reading as the string \"1.5\"
    // above.
    EXPECT_EQ(keys, (std::vector<std::string>{"Blob", "Coin", "Real"}));
    StoredSettings::Close();
}

// A real SQLite file whose pages were overwritten: SQLite itself calls it corrupt, and only then does
// it go aside; the run goes on with a fresh database.
TEST(StoredSettingsFile, ADatabaseSQLiteReportsCorruptGoesAside) {
    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other,
                     "PRAGMA page_size=512; CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    for (int i = 0; i < 200; ++i) {
        const std::string insert = "INSERT INTO settings VALUES ('key" + std::to_string(i) + "', '" +
                                   std::string(40, static_cast<char>('a' + i % 26)) + "')";
        ASSERT_EQ(sqlite3_exec(other, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Closing comes before reading the bytes, so the damage is done to a complete file that no
    // connection holds open.
    sqlite3_close(other);
    std::string bytes = *engine::files::ReadAll(file);
    // The overwritten range ends at byte 3072 and must lie within the file.
    ASSERT_GT(bytes.size(), 4096u);
    std::fill(bytes.begin() + 1024, bytes.begin() + 3072, '\xaa');  // pages 3 to 6, header kept
    ASSERT_TRUE(engine::files::WriteAtomic(file, bytes));

    LogCapture log;
    StoredSettings::OpenFile(file);
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_FALSE(StoredSettings::MemoryOnlyReason().has_value());
    // This key was among the rows inserted above. Its absence shows that the store works on a
    // fresh database and not on what was left of the old one.
    EXPECT_FALSE(StoredSettings::HasKey("key1"));
    StoredSettings::SetInt("Money", 8);
    StoredSettings::Close();
    size_t aside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        aside += entry.path().filename().string().starts_with("settings.sqlite.bad-") ? 1 : 0;
    EXPECT_EQ(aside, 1u);
    StoredSettings::OpenFile(file);
    EXPECT_EQ(StoredSettings::GetInt("Money"), 8);
    StoredSettings::Close();
}

namespace {
// What another connection to the file sees: the value of a key, or nullopt when it has none.
std::optional<int> SeenFromOutside(const fs::path& file, const std::string& key) {
    sqlite3* other = nullptr;
    std::optional<int> value;
    if (sqlite3_open(file.c_str(), &other) == SQLITE_OK) {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(other, "SELECT value FROM settings WHERE key = ?", -1, &read, nullptr);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
        sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(read) == SQLITE_ROW) value = sqlite3_column_int(read, 0);
        sqlite3_finalize(read);
    }
    // Stands outside the condition because sqlite3_open hands back a handle even when it fails,
    // and that handle has to be closed as well.
    sqlite3_close(other);
    return value;
}
}  // namespace

// A landing's writes are one transaction: none of them is in the file until the outermost batch
// ends, then all are, and the game reads its own writes all along.
TEST(StoredSettingsFile, ABatchCommitsItsWritesTogetherWhenTheOutermostEnds) {
    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    StoredSettings::OpenFile(file);
    StoredSettings::SetInt("Money", 100);
    {
        // The batch lasts as long as this object, so it needs a name: an unnamed temporary would
        // end on the same line, before the writes below.
        const StoredSettings::Batch landing;
        StoredSettings::SetInt("Money", 110);
        {
            const StoredSettings::Batch inner;
            StoredSettings::SetInt("HigherScore", 42);
        }
        // Deleting a key that was never set must not disturb the open batch.
        StoredSettings::DeleteKey("Hammer");
        EXPECT_EQ(StoredSettings::GetInt("Money"), 110);
        EXPECT_EQ(StoredSettings::GetInt("HigherScore"), 42);
        // The inner batch has already ended, yet the file still shows the old 100 and no score.
        // Only the end of the outer one commits.
        EXPECT_EQ(SeenFromOutside(file, "Money"), 100);
        EXPECT_EQ(SeenFromOutside(file, "HigherScore"), std::nullopt);
    }
    EXPECT_EQ(SeenFromOutside(file, "Money"), 110);
    EXPECT_EQ(SeenFromOutside(file, "HigherScore"), 42);
    // After the batch every write is its own again.
    StoredSettings::SetInt("Money", 120);
    EXPECT_EQ(SeenFromOutside(file, "Money"), 120);
    StoredSettings::Close();
}

// A batch that cannot write (another connection holds the file) loses nothing: its values stay in
// memory and go to the file with the first write that can; one still open at the close is stored.
TEST(StoredSettingsFile, ABatchThatCannotWriteKeepsItsValuesForLater) {
    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    StoredSettings::OpenFile(file);
    StoredSettings::SetInt("Money", 100);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture quiet;
        // Declared after the log capture and so destroyed before it: the commit attempted at the
        // end of the batch fails while the capture is still in place.
        const StoredSettings::Batch landing;
        StoredSettings::SetInt("Money", 110);  // one write: each waits out the lock for a second
    }
    // The file still holds 100 here, so 110 can come only from memory.
    EXPECT_EQ(StoredSettings::GetInt("Money"), 110);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    {
        // The lock is gone by now. The value kept from the failed batch has to go to the file with
        // this one.
        const StoredSettings::Batch next;
        StoredSettings::SetInt("Score", 7);
        {
            const StoredSettings::Batch open;
            StoredSettings::SetInt("Open", 1);
            // Close has to store the writes of both open batches itself. Their objects are
            // destroyed after it, when the store is already closed, and must cope with that.
            StoredSettings::Close();  // the run ends with a batch alive
        }
    }
    // One value comes from the failed batch, one from the outer open batch and one from the inner.
    // They are read from outside, since the store is closed.
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, int>>{{"Money", 110}, {"Score", 7}, {"Open", 1}}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(SeenFromOutside(file, key), value);
    }
}

// Values are remembered once read, but only for the database they came from.
TEST(StoredSettingsFile, RememberedValuesBelongToTheirDatabase) {
    TempFolder dir;
    const fs::path first = dir.path() / "first.sqlite", second = dir.path() / "second.sqlite";
    StoredSettings::OpenFile(first);
    StoredSettings::SetInt("Money", 160);
    // This read can be remembered too, as an absence. It must not hide the Sound that is set in
    // the second database below.
    EXPECT_FALSE(StoredSettings::HasKey("Sound"));
    StoredSettings::Close();

    StoredSettings::OpenFile(second);
    StoredSettings::SetInt("Sound", 1);
    // A value remembered from the first database would show up here as Money = 160.
    EXPECT_FALSE(StoredSettings::HasKey("Money"));
    StoredSettings::Close();

    StoredSettings::OpenFile(first);
    EXPECT_EQ(StoredSettings::GetInt("Money"), 160);
    // Back in the first database, the Sound written to the second one must not appear either.
    EXPECT_FALSE(StoredSettings::HasKey("Sound"));
    StoredSettings::Close();
}
