#include "engine/BackgroundCheckpoint.h"
#include "engine/BackgroundThread.h"

#include <sqlite3.h>

#include "engine/Log.h"

namespace engine {

BackgroundCheckpoint::BackgroundCheckpoint(std::string databaseFile) : file_(std::move(databaseFile)) {}

BackgroundCheckpoint::~BackgroundCheckpoint() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void BackgroundCheckpoint::Request() {
    {
        const std::lock_guard lock(mutex_);
        requested_ = true;
        if (!worker_.joinable())
            worker_ = std::thread([this] {
                RunAsBackgroundThread();
                Run();
            });
    }
    changed_.notify_all();
}

void BackgroundCheckpoint::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !requested_ && !running_; });
}

void BackgroundCheckpoint::Watch(sqlite3* db) {
    // Replaces SQLite's own checkpoint after a commit, which would run in the committing thread.
    sqlite3_wal_hook(
        db,
        [](void* self, sqlite3* committing, const char* name, int pages) {
            auto& checkpoint = *static_cast<BackgroundCheckpoint*>(self);
            if (pages >= kMostPages) {
                checkpoint.Finish();
                sqlite3_wal_checkpoint_v2(committing, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            } else if (pages >= kPagesBeforeCheckpoint) {
                checkpoint.Request();
            }
            return SQLITE_OK;
        },
        this);
}

void BackgroundCheckpoint::Run() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        Log::Error("cannot open " + file_ + " to fold its journal back: " +
                   (db ? sqlite3_errmsg(db) : "no memory") + "; the journal is folded at the end of the run");
        sqlite3_close_v2(db);
        db = nullptr;
    }
    // A connection that has read nothing yet has not opened the journal, and would check nothing.
    if (db && sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)
        Log::Error("cannot read " + file_ + " to fold its journal back: " + sqlite3_errmsg(db));
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return requested_ || stopping_; });
        if (stopping_) break;  // the owner folds the journal itself as it closes
        requested_ = false;
        running_ = true;
        lock.unlock();
        // Passive: what readers or the writer still need stays in the journal for the next one.
        if (db) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
    lock.unlock();
    sqlite3_close_v2(db);
}

}  // namespace engine
