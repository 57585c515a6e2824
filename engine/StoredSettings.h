#pragma once
// The engine's stored settings: 32-bit integers and strings by key, written at once. Backed by
// SQLite in the persistent data folder ("settings.sqlite", WAL journal, one upsert per write), or by
// an in-memory database for tests. The game reads with a default at every use; a read never stores.
// A database that cannot be opened or read is set aside and replaced by a fresh one; a failed
// write is logged and the value is kept in memory for the rest of the run.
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
    static void Close();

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
};

}  // namespace engine
