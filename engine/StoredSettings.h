#pragma once
// The engine's stored settings: 32-bit integers and strings by key, written at once. Backed by
// SQLite in the persistent data folder ("settings.sqlite", WAL journal, one upsert per write), or by
// an in-memory database for tests. The game reads with a default at every use; a read never stores.
// Only a database that SQLite reports damaged (not a database, corrupt) is set aside, with its
// journal, and replaced by a fresh one. One that is merely out of reach (permissions, a folder in its
// place, another process holding it) is left untouched and the run plays from memory, which
// MemoryOnlyReason reports. A failed write keeps the value in memory and is tried again with every
// later write and at Close, which also folds the journal back into the database.
//
// The game is the only one writing its settings while it runs, so a value once read or written is
// remembered and read from memory after that: sounds look up their switch every time they play,
// and a database read costs a lock and unlock of the file each time. Writes that come together (a
// landing's coins and best score) share one transaction through a Batch. The journal of a file is
// folded back into it by a thread of its own (BackgroundCheckpoint), so no frame waits for the disk.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StoredSettings {
  public:
    // Opens the store used by the whole game. Without a call, the first use opens an in-memory store.
    static void OpenFile(const std::filesystem::path& file);
    static void OpenInMemory();
    // Stores what is still unsaved and checkpoints the journal; call it at every clean exit.
    static void Close();
    // Why this run's settings are not being kept (the file could not be opened or is read-only), or
    // nullopt when they are.
    static std::optional<std::string> MemoryOnlyReason();

    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    struct Entry {
        std::string key;
        bool isInt = false;
        int32_t intValue = 0;
        std::string stringValue;
    };
    static std::vector<Entry> All();  // every stored key in key order, for dumps and tools

    // While one lives, the store's reads and writes share one transaction, committed when the
    // outermost batch ends: one commit instead of one per write. What a failed commit loses from the
    // database is kept in memory and tried again, as a failed write is.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    // Whether a batch is alive: what is written now reaches the database only when it ends.
    static bool Batching();
};

}  // namespace engine
