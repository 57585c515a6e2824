// The settings journal is folded back into the database by a connection of its own: after it, the
// database file alone (without its journal) holds what was committed.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/BackgroundCheckpoint.h"
#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

class BackgroundCheckpointTest : public ::testing::Test {
  protected:
    BackgroundCheckpointTest() {
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Run(db, "PRAGMA journal_mode=WAL");
        Run(db, "PRAGMA wal_autocheckpoint=0");
        Run(db, "CREATE TABLE settings (key TEXT, value)");
        Run(db, "INSERT INTO settings VALUES ('Money', 0)");
        Run(db, "PRAGMA wal_checkpoint(TRUNCATE)");  // the table in the file, the journal empty
    }
    ~BackgroundCheckpointTest() override { sqlite3_close_v2(db); }

    static void Run(sqlite3* on, const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(on, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(on);
    }
    // One commit per value, each one page of the journal: the table's only page changes.
    void Commit(int from, int to) {
        for (int value = from; value <= to; ++value)
            Run(db, "UPDATE settings SET value = " + std::to_string(value));
    }
    // What a copy of the database file made without its journal holds: what has been folded in.
    int MoneyInTheFileAlone() {
        const fs::path copy = dir.path() / "copy.sqlite";
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        sqlite3* alone = nullptr;
        sqlite3_open_v2(copy.c_str(), &alone, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* count = nullptr;
        int money = -1;
        if (sqlite3_prepare_v2(alone, "SELECT value FROM settings WHERE key = 'Money'", -1, &count,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW)
            money = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        sqlite3_close_v2(alone);
        return money;
    }

    TempFolder dir;
    const fs::path file = dir.path() / "settings.sqlite";
    sqlite3* db = nullptr;
};
}  // namespace

TEST_F(BackgroundCheckpointTest, ARequestedCheckpointFoldsTheJournalIntoTheFile) {
    Commit(1, 50);
    EXPECT_EQ(MoneyInTheFileAlone(), 0);  // all of it still in the journal
    engine::BackgroundCheckpoint checkpoint(file.string());
    checkpoint.Request();
    checkpoint.Finish();
    EXPECT_EQ(MoneyInTheFileAlone(), 50);
}

TEST_F(BackgroundCheckpointTest, AWatchedConnectionsCommitsAskForItPastTheirLength) {
    engine::BackgroundCheckpoint checkpoint(file.string());
    checkpoint.Watch(db);
    const int asks = engine::BackgroundCheckpoint::kPagesBeforeCheckpoint;
    Commit(1, asks - 10);
    checkpoint.Finish();
    EXPECT_EQ(MoneyInTheFileAlone(), 0);  // too short a journal to ask
    // Past the length, below the most the committing connection lets it grow.
    static_assert(engine::BackgroundCheckpoint::kMostPages >
                  engine::BackgroundCheckpoint::kPagesBeforeCheckpoint + 50);
    Commit(asks - 9, asks + 20);
    checkpoint.Finish();
    EXPECT_GE(MoneyInTheFileAlone(), asks - 10);
    sqlite3_wal_hook(db, nullptr, nullptr);
}
