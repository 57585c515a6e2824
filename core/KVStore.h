#pragma once
// The key-value store behind KVStorage: a table of typed values loaded once from the preferences
// file in a folder and written back, encrypted, by Flush. Reads that must store their default and
// every set mark the store changed; from then on each Flush rewrites the whole file.
//
// The disk is touched only by loading, Flush and DeleteAll. Flush replaces the file atomically and
// only then removes the old plain file, so a failed or interrupted flush leaves the previous file.
// A file that does not decrypt or parse is logged and set aside (never overwritten) and the store
// starts empty. A typed read of a value of another type, or a list with a piece that is not a
// decimal integer, is logged and answered with the fallback: stored data never stops the game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/KVValue.h"
#include "core/PrefsCipher.h"

namespace Core {

struct KVStoreSettings {
    std::filesystem::path folder;
    std::string deviceId;
    std::string keyPrefix{PrefsCipher::kDefaultKeyPrefix};
};

class KVStore {
  public:
    static constexpr std::string_view kPlainFileName = "$@FQR#FQWE$";
    static constexpr std::string_view kEncryptedFileName = "$J#9-FH@#cfwq$";

    explicit KVStore(const KVStoreSettings& settings);  // loads the file

    bool GetBool(std::string_view key, bool defaultValue);
    void SetBool(std::string_view key, bool value);
    std::string GetString(std::string_view key, std::string_view defaultValue);
    void SetString(std::string_view key, std::string_view value);
    int32_t GetInt(std::string_view key);
    int32_t GetInt(std::string_view key, int32_t defaultValue);
    void SetInt(std::string_view key, int32_t value);
    float GetFloat(std::string_view key);
    float GetFloat(std::string_view key, float defaultValue);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // An empty list deletes the key.
    void SetIntList(std::string_view key, std::span<const int32_t> numbers);
    // nullopt when the key is absent (or its text is not a list of decimal integers).
    std::optional<std::vector<int32_t>> GetIntList(std::string_view key) const;
    // Returns false when the file could not be written; the table is kept for the next try.
    bool Flush();

    std::filesystem::path PlainFile() const { return folder_ / kPlainFileName; }
    std::filesystem::path EncryptedFile() const { return folder_ / kEncryptedFileName; }
    const KVTable& Table() const { return table_; }

  private:
    void Load();
    void Put(std::string_view key, KVValue value);
    template <class T>
    std::optional<T> Typed(std::string_view key) const;
    template <class T>
    T GetOrStore(std::string_view key, T defaultValue);

    std::filesystem::path folder_;
    PrefsCipher cipher_;
    KVTable table_;
    bool changed_ = false;
};

}  // namespace Core
