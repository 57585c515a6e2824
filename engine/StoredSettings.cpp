#include "engine/StoredSettings.h"

#include <sqlite3.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <variant>

#include "engine/BackgroundCheckpoint.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// One prepared statement: its own, finalised when it goes out of scope, or one the connection keeps
// (prepared on first use), reset for the next use. Every landing writes a few settings; preparing
// their statements each time cost more than running them.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
            stmt_ = nullptr;
    }
    Statement(sqlite3* db, sqlite3_stmt*& kept, std::string_view sql) : db_(db), kept_(true) {
        if (!kept && sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &kept, nullptr) != SQLITE_OK)
            kept = nullptr;
        stmt_ = kept;
    }
    ~Statement() {
        if (!kept_) {
            sqlite3_finalize(stmt_);
        } else if (stmt_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    Statement& Bind(int at, std::string_view text) {
        if (stmt_) sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int at, int32_t number) {
        if (stmt_) sqlite3_bind_int(stmt_, at, number);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    sqlite3_stmt* get() const { return stmt_; }
    std::string Error() const { return sqlite3_errmsg(db_); }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool kept_ = false;
};

// The statements the store runs again and again, prepared once per connection.
struct KeptStatements {
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;

    void Finalize() {
        for (sqlite3_stmt** kept : {&upsert, &erase, &read, &begin, &commit}) {
            sqlite3_finalize(*kept);
            *kept = nullptr;
        }
    }
};

// A value whose write failed, or nullopt for a key whose deletion failed: kept in memory so the game
// sees what it wrote for the rest of the run.
using Value = std::variant<int32_t, std::string>;

using Values = std::map<std::string, std::optional<Value>, std::less<>>;

struct Store {
    sqlite3* db = nullptr;
    Values unsaved;
    // What the database holds for the keys read or written in this run (nullopt: absent).
    Values known;
    int batches = 0;                        // batches alive
    bool inBatch = false;                   // a transaction of theirs is open
    Values writtenInBatch;                  // written in that transaction, not yet committed
    std::optional<std::string> memoryOnly;  // why the settings are not being kept, when they are not
    std::unique_ptr<BackgroundCheckpoint> checkpoint;  // a file's, while it is open for writing
    KeptStatements kept;                               // db's
};

Store& TheStore() {
    static Store store;
    return store;
}

// Whether SQLite says the file is damaged (and may be set aside) rather than out of reach for now
// (permissions, another process, a folder in its place), which must leave it untouched.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The result of opening a database: the handle, or the SQLite error that stopped it.
struct Opened {
    sqlite3* db = nullptr;
    int error = SQLITE_OK;
    std::string why;
};

// Opens the database and proves it readable. Closes go through sqlite3_close_v2, which waits for the
// statements still open on the handle instead of leaving it open for good.
Opened OpenAndCheck(const std::string& name) {
    Opened result;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (const int code = sqlite3_open_v2(name.c_str(), &db, flags, nullptr); code != SQLITE_OK) {
        result.error = code;
        result.why = db ? sqlite3_errmsg(db) : "no memory";
        sqlite3_close_v2(db);
        return result;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 1000);
    // WAL keeps the database whole through a crash; NORMAL syncs at checkpoints, which is enough for
    // settings (a crash loses at most the last writes, never the file). Checkpoints come every 200
    // pages and cut the journal back to 1 MB, so a long session cannot grow it without end; a file
    // open for writing has them run off the frame (BackgroundCheckpoint), after the same 200 pages.
    const char* steps[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                           "PRAGMA wal_autocheckpoint=200", "PRAGMA journal_size_limit=1048576",
                           "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)"};
    for (const char* sql : steps) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) continue;
        // A read-only database still reads; its writes are kept in memory and said so.
        if ((sqlite3_errcode(db) & 0xff) == SQLITE_READONLY) break;
        result.error = sqlite3_extended_errcode(db);
        result.why = sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        return result;
    }
    Statement check(db, "PRAGMA quick_check");
    const int step = check.Step();
    const char* verdict =
        step == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)) : nullptr;
    if (!verdict || std::string_view(verdict) != "ok") {
        result.error = verdict ? SQLITE_CORRUPT : sqlite3_extended_errcode(db);
        result.why = verdict ? verdict : sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        return result;
    }
    result.db = db;
    return result;
}

// The damaged file and its journal go aside together, under one stamp, so that the three can still
// be opened as one database by anyone who wants to recover them.
void SetAsideWithJournal(const fs::path& file) {
    const std::optional<fs::path> aside = files::SetAside(file);
    if (!aside) return;
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file, sideAside = *aside;
        side += suffix;
        sideAside += suffix;
        if (fs::exists(side, ec)) fs::rename(side, sideAside, ec);
        if (ec) Log::Error("cannot set aside " + side.string() + ": " + ec.message());
    }
}

// A file that can be read and does not start as every SQLite database does. It is recognised before
// SQLite opens it: SQLite would delete the journal beside a file it cannot make sense of, and the
// journal must go aside with the file instead.
bool IsForeignFile(const fs::path& file) {
    static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0 || ec) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;  // out of reach, which SQLite reports itself
    std::string start(kHeader.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<size_t>(in.gcount()));
    return start != kHeader;
}

void EndTransaction();

// Before the store's own connection folds the journal or closes.
void StopBackgroundCheckpoint() {
    Store& store = TheStore();
    if (!store.checkpoint) return;
    sqlite3_wal_hook(store.db, nullptr, nullptr);
    store.checkpoint.reset();
}

void Replace(sqlite3* db) {
    Store& store = TheStore();
    EndTransaction();  // a batch still open at a close keeps its writes
    StopBackgroundCheckpoint();
    store.kept.Finalize();
    sqlite3_close_v2(store.db);
    store.db = db;
    store.unsaved.clear();
    store.known.clear();
    store.inBatch = false;
    store.writtenInBatch.clear();
    store.memoryOnly.reset();
}

sqlite3* Db() {
    if (!TheStore().db) StoredSettings::OpenInMemory();
    return TheStore().db;
}

// The batch's writes did not reach the database: they are kept in memory like any failed write.
void KeepBatchWrites() {
    Store& store = TheStore();
    store.inBatch = false;
    for (auto& [key, value] : store.writtenInBatch) {
        store.known.erase(key);
        store.unsaved.try_emplace(key, std::move(value));  // a later failed write of the key is newer
    }
    store.writtenInBatch.clear();
}

// SQLite rolls a transaction back by itself after some failures (a full disk, an I/O error).
void LostTransaction() {
    Store& store = TheStore();
    if (store.inBatch && sqlite3_get_autocommit(store.db) != 0) KeepBatchWrites();
}

void EndTransaction() {
    Store& store = TheStore();
    LostTransaction();
    if (!store.inBatch) return;
    if (Statement(store.db, store.kept.commit, "COMMIT").Step() == SQLITE_DONE) {
        store.inBatch = false;
        store.writtenInBatch.clear();
        return;
    }
    Log::Error(std::string("cannot store the settings written together: ") + sqlite3_errmsg(store.db) +
               "; they are kept and tried again with the next write");
    if (sqlite3_get_autocommit(store.db) == 0) sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
    KeepBatchWrites();
}

// One upsert, or one deletion for an empty value; true when it reached the database.
bool Store1(std::string_view key, const std::optional<Value>& value, std::string* error) {
    sqlite3* db = Db();
    Store& store = TheStore();
    Statement statement = value ? Statement(db, store.kept.upsert,
                                            "INSERT INTO settings (key, value) VALUES (?, ?) "
                                            "ON CONFLICT (key) DO UPDATE SET value = excluded.value")
                                : Statement(db, store.kept.erase, "DELETE FROM settings WHERE key = ?");
    statement.Bind(1, key);
    if (value) std::visit([&](const auto& v) { statement.Bind(2, v); }, *value);
    if (statement.Step() == SQLITE_DONE) {
        store.known.insert_or_assign(std::string(key), value);
        if (store.inBatch) store.writtenInBatch.insert_or_assign(std::string(key), value);
        return true;
    }
    if (error) *error = statement.Error();
    store.known.erase(std::string(key));
    LostTransaction();
    return false;
}

// Writes that failed before (a full disk, a locked file) are tried again with every later write and
// at the end of the run; the ones that still fail stay kept in memory.
void RetryUnsaved() {
    Store& store = TheStore();
    for (auto it = store.unsaved.begin(); it != store.unsaved.end();)
        it = Store1(it->first, it->second, nullptr) ? store.unsaved.erase(it) : std::next(it);
}

// The stored value of a key; nullopt when it is absent or cannot be read (the caller's fallback applies).
std::optional<Value> Read(std::string_view key) {
    Store& store = TheStore();
    sqlite3* db = Db();
    if (auto kept = store.unsaved.find(key); kept != store.unsaved.end()) return kept->second;
    if (auto known = store.known.find(key); known != store.known.end()) return known->second;
    Statement read(db, store.kept.read, "SELECT value FROM settings WHERE key = ?");
    read.Bind(1, key);
    const int step = read.Step();
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        Log::Error("cannot read the setting \"" + std::string(key) + "\": " + read.Error());
        LostTransaction();
        return std::nullopt;  // not remembered: the next read asks the database again
    }
    std::optional<Value> value;
    sqlite3_stmt* row = read.get();
    if (step == SQLITE_DONE || sqlite3_column_type(row, 0) == SQLITE_NULL) {
        // absent
    } else if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 0);
        if (number >= INT32_MIN && number <= INT32_MAX) value = static_cast<int32_t>(number);
    } else {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    }
    store.known.emplace(std::string(key), value);
    return value;
}

void Write(std::string_view key, std::optional<Value> value) {
    Store& store = TheStore();
    RetryUnsaved();
    std::string error;
    if (Store1(key, value, &error)) {
        if (auto kept = store.unsaved.find(key); kept != store.unsaved.end()) store.unsaved.erase(kept);
        return;
    }
    Log::Error("cannot " + std::string(value ? "store" : "delete") + " the setting \"" + std::string(key) +
               "\": " + error + "; it is kept and tried again with the next write");
    store.unsaved.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

void StoredSettings::OpenFile(const fs::path& file) {
    std::error_code ec;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    const auto setAside = [&file](const std::string& why) {
        Log::Error("the settings database " + file.string() + " is damaged (" + why +
                   "); it is set aside and a new one started");
        SetAsideWithJournal(file);
    };
    if (IsForeignFile(file)) setAside("file is not a database");
    Opened opened = OpenAndCheck(file.string());
    if (!opened.db && IsDamage(opened.error)) {
        setAside(opened.why);
        opened = OpenAndCheck(file.string());
    }
    if (!opened.db) {
        // Out of reach, not damaged: the file is left exactly as it is for a later run.
        const std::string reason =
            "the settings file " + file.string() + " cannot be opened (" + opened.why + ")";
        OpenInMemory();
        TheStore().memoryOnly = reason;
        Log::Error(reason + "; this run plays from memory and keeps nothing");
        return;
    }
    Replace(opened.db);
    if (sqlite3_db_readonly(opened.db, "main") == 1) {
        TheStore().memoryOnly = "the settings file " + file.string() + " is read-only";
        Log::Error(*TheStore().memoryOnly + "; what changes in this run is not kept");
        return;
    }
    TheStore().checkpoint = std::make_unique<BackgroundCheckpoint>(file.string());
    TheStore().checkpoint->Watch(opened.db);
}

void StoredSettings::OpenInMemory() {
    Replace(OpenAndCheck(":memory:").db);
}

void StoredSettings::Close() {
    Store& store = TheStore();
    if (store.db) {
        EndTransaction();
        RetryUnsaved();
        for (const auto& kept : store.unsaved)
            Log::Error("the setting \"" + kept.first + "\" could not be stored before the end of the run");
        // Folds the journal back into the database, so the next start finds one whole file.
        StopBackgroundCheckpoint();
        sqlite3_wal_checkpoint_v2(store.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    Replace(nullptr);
}

std::optional<std::string> StoredSettings::MemoryOnlyReason() {
    return TheStore().memoryOnly;
}

int32_t StoredSettings::GetInt(std::string_view key, int32_t fallback) {
    std::optional<Value> value = Read(key);
    const int32_t* number = value ? std::get_if<int32_t>(&*value) : nullptr;
    return number ? *number : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    std::optional<Value> value = Read(key);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int32_t value) {
    Write(key, Value(value));
}
void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Write(key, Value(std::string(value)));
}

bool StoredSettings::HasKey(std::string_view key) {
    return Read(key).has_value();
}

void StoredSettings::DeleteKey(std::string_view key) {
    Write(key, std::nullopt);
}

std::vector<StoredSettings::Entry> StoredSettings::All() {
    std::set<std::string> keys;
    Statement all(Db(), "SELECT key FROM settings ORDER BY key");
    // A file made elsewhere may hold keys that are not text, or none at all; they name no setting.
    while (all.Step() == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
        if (key && sqlite3_column_type(all.get(), 0) == SQLITE_TEXT)
            keys.emplace(key, static_cast<size_t>(sqlite3_column_bytes(all.get(), 0)));
    }
    for (const auto& kept : TheStore().unsaved)
        keys.insert(kept.first);

    std::vector<Entry> entries;
    for (const std::string& key : keys) {
        std::optional<Value> value = Read(key);  // the kept value wins; a failed deletion reads absent
        if (!value) continue;
        Entry entry;
        entry.key = key;
        if (const int32_t* number = std::get_if<int32_t>(&*value)) {
            entry.isInt = true;
            entry.intValue = *number;
        } else {
            entry.stringValue = std::get<std::string>(*value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

StoredSettings::Batch::Batch() {
    Store& store = TheStore();
    if (store.batches++ > 0) return;
    // A transaction that cannot begin leaves every write its own, as without a batch.
    sqlite3* db = Db();
    store.inBatch = Statement(db, store.kept.begin, "BEGIN").Step() == SQLITE_DONE;
}

bool StoredSettings::Batching() {
    return TheStore().batches > 0;
}

StoredSettings::Batch::~Batch() {
    Store& store = TheStore();
    if (store.batches > 0 && --store.batches == 0) EndTransaction();
}

}  // namespace engine
