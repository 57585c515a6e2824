#pragma once
// The game's encrypted key-value store, reached through static operations. One store per process,
// loaded at first use from the persistent data folder with this device's identifier and the built-in
// key prefix; the game keeps its purchase records here and flushes right after each write.
// See KVStore for the rules of reading, writing and recovering.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/KVStore.h"

namespace Core {

class KVStorage {
  public:
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetString(std::string_view key, std::string_view value);
    static int32_t GetInt(std::string_view key);
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void SetIntList(std::string_view key, std::span<const int32_t> numbers);
    static std::optional<std::vector<int32_t>> GetIntList(std::string_view key);
    static void Flush();

    // Replaces the process's store by one loaded with these settings (tests, tools, --data-dir).
    static void Open(const KVStoreSettings& settings);

  private:
    static KVStore& Store();
};

}  // namespace Core
