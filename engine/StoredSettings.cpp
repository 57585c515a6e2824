#include "engine/StoredSettings.h"

#include <sqlite3.h>

#include <map>
#include <set>
#include <variant>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// One prepared statement, finalised when it goes out of scope.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
            stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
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
};

// A value whose write failed, or nullopt for a key whose deletion failed: kept in memory so the game
// sees what it wrote for the rest of the run.
using Value = std::variant<int32_t, std::string>;

struct Store {
    sqlite3* db = nullptr;
    std::map<std::string, std::optional<Value>, std::less<>> unsaved;
};

Store& TheStore() {
    static Store store;
    return store;
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens the database and proves it readable; nullptr (and a logged reason) when it is not.
sqlite3* OpenAndCheck(const std::string& name) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        Log::Error("cannot open the settings database " + name + ": " +
                   (db ? sqlite3_errmsg(db) : "no memory"));
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 1000);
    // WAL keeps the database whole through a crash; NORMAL syncs at checkpoints, which is enough for
    // settings (a crash loses at most the last writes, never the file).
    bool ok = Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=NORMAL") &&
              Exec(db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)");
    if (ok) {
        Statement check(db, "PRAGMA quick_check");
        const char* verdict = check.Step() == SQLITE_ROW
                                  ? reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))
                                  : nullptr;
        ok = verdict && std::string_view(verdict) == "ok";
    }
    if (!ok) {
        Log::Error("the settings database " + name + " cannot be read: " + sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void SetAsideWithJournal(const fs::path& file) {
    files::SetAside(file);
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file;
        side += suffix;
        if (fs::exists(side, ec)) fs::remove(side, ec);
    }
}

void Replace(sqlite3* db) {
    Store& store = TheStore();
    sqlite3_close(store.db);
    store.db = db;
    store.unsaved.clear();
}

sqlite3* Db() {
    if (!TheStore().db) StoredSettings::OpenInMemory();
    return TheStore().db;
}

// The stored value of a key; nullopt when it is absent or cannot be read (the caller's fallback applies).
std::optional<Value> Read(std::string_view key) {
    Store& store = TheStore();
    sqlite3* db = Db();
    if (auto kept = store.unsaved.find(key); kept != store.unsaved.end()) return kept->second;
    Statement read(db, "SELECT value FROM settings WHERE key = ?");
    read.Bind(1, key);
    const int step = read.Step();
    if (step == SQLITE_DONE) return std::nullopt;
    if (step != SQLITE_ROW) {
        Log::Error("cannot read the setting \"" + std::string(key) + "\": " + read.Error());
        return std::nullopt;
    }
    sqlite3_stmt* row = read.get();
    if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 0);
        if (number >= INT32_MIN && number <= INT32_MAX) return Value(static_cast<int32_t>(number));
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return Value(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 0))));
}

void Write(std::string_view key, const Value& value) {
    Store& store = TheStore();
    Statement upsert(Db(),
                     "INSERT INTO settings (key, value) VALUES (?, ?) "
                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    upsert.Bind(1, key);
    std::visit([&](const auto& v) { upsert.Bind(2, v); }, value);
    if (upsert.Step() == SQLITE_DONE) {
        if (auto kept = store.unsaved.find(key); kept != store.unsaved.end()) store.unsaved.erase(kept);
        return;
    }
    Log::Error("cannot store the setting \"" + std::string(key) + "\": " + upsert.Error() +
               "; it is kept for this run only");
    store.unsaved.insert_or_assign(std::string(key), value);
}

}  // namespace

void StoredSettings::OpenFile(const fs::path& file) {
    std::error_code ec;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    sqlite3* db = OpenAndCheck(file.string());
    if (!db && fs::exists(file, ec)) {
        SetAsideWithJournal(file);
        db = OpenAndCheck(file.string());
    }
    if (!db) {
        Log::Error("settings will not be kept after this run");
        OpenInMemory();
        return;
    }
    Replace(db);
}

void StoredSettings::OpenInMemory() {
    Replace(OpenAndCheck(":memory:"));
}

void StoredSettings::Close() {
    Replace(nullptr);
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
    Write(key, value);
}
void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

bool StoredSettings::HasKey(std::string_view key) {
    return Read(key).has_value();
}

void StoredSettings::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    Statement erase(Db(), "DELETE FROM settings WHERE key = ?");
    erase.Bind(1, key);
    if (erase.Step() == SQLITE_DONE) {
        if (auto kept = store.unsaved.find(key); kept != store.unsaved.end()) store.unsaved.erase(kept);
        return;
    }
    Log::Error("cannot delete the setting \"" + std::string(key) + "\": " + erase.Error());
    store.unsaved.insert_or_assign(std::string(key), std::nullopt);
}

std::vector<StoredSettings::Entry> StoredSettings::All() {
    std::set<std::string> keys;
    Statement all(Db(), "SELECT key FROM settings ORDER BY key");
    while (all.Step() == SQLITE_ROW)
        keys.emplace(reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0)));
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

}  // namespace engine
