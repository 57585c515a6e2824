/*
 * Keeps all preferences as typed values in memory and moves them to and from one file. The
 * constructor loads the table, getters and setters work on memory alone, and Flush writes the
 * whole table back encrypted. A plain file is read only when no encrypted one exists, and is
 * deleted after the first successful encrypted write. Getters that take a default store it for a
 * missing key, so reading can also leave something to flush.
 */
#include "core/KVStore.h"

#include <charconv>

#include "core/PrefsFile.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Core {
namespace fs = std::filesystem;
using engine::Log;

namespace {
// Takes the tag from a default-made value, so that error messages name the expected type just as
// they name the stored one.
template <class T>
std::string_view TagOf() {
    return KVValueText::TypeTag(KVValue(T{}));
}
}  // namespace

KVStore::KVStore(const KVStoreSettings& settings)
    : folder_(settings.folder), cipher_(settings.keyPrefix, settings.deviceId) {
    Load();
}

void KVStore::Load() {
    std::error_code ec;
    // The encrypted file wins when both exist, which matters if an earlier flush wrote it but
    // could not delete the plain one.
    const bool encrypted = fs::exists(EncryptedFile(), ec);
    const fs::path file = encrypted ? EncryptedFile() : PlainFile();
    if (!encrypted && !fs::exists(file, ec)) return;

    std::optional<std::string> content = engine::files::ReadAll(file);
    // A file that cannot be read takes the same path as one with unusable content; a null cipher
    // marks the plain format.
    PrefsFile::Table read = content ? PrefsFile::Read(*content, encrypted ? &cipher_ : nullptr)
                                    : PrefsFile::Table{std::nullopt, "it cannot be read"};
    if (read.table) {
        table_ = std::move(*read.table);
        // The next flush drops the records that did not read; a copy of the file keeps them.
        if (read.skipped > 0 && content) {
            const fs::path copy = file.string() + ".partly-read";
            if (engine::files::WriteAtomic(copy, *content))
                Log::Warn("preferences file " + file.string() + ": " + std::to_string(read.skipped) +
                          " record(s) skipped; the file as it was is kept in " + copy.string());
        }
        return;
    }
    Log::Error("preferences file " + file.string() + " is unusable (" + read.problem +
               "); starting with empty preferences");
    // Reached only when no table was read: table_ stays empty, and the bad file is moved out of
    // the way of the next flush.
    engine::files::SetAside(file);
}

// Replaces a value of any type, so a setter may change the type of a key; storing an equal value
// counts as a change too.
void KVStore::Put(std::string_view key, KVValue value) {
    table_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

// A missing key gives nullopt silently, while a value of another type is logged first; no
// conversion is tried, so an int record does not read as a float.
template <class T>
std::optional<T> KVStore::Typed(std::string_view key) const {
    auto found = table_.find(key);
    if (found == table_.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    Log::Error("preference \"" + std::string(key) + "\" holds a " +
               std::string(KVValueText::TypeTag(found->second)) + ", not a " + std::string(TagOf<T>()) +
               "; using the fallback");
    return std::nullopt;
}

// The first default sticks: asking for a missing key with 3 stores 3, and asking later with 5
// returns 3. A record of another type yields the default but is not overwritten.
template <class T>
T KVStore::GetOrStore(std::string_view key, T defaultValue) {
    if (!HasKey(key)) {
        Put(key, defaultValue);
        return defaultValue;
    }
    return Typed<T>(key).value_or(defaultValue);
}

bool KVStore::GetBool(std::string_view key, bool defaultValue) {
    return GetOrStore(key, defaultValue);
}
void KVStore::SetBool(std::string_view key, bool value) {
    Put(key, value);
}

// More lenient than the typed getters: a number or bool record is returned as its text instead of
// the default.
std::string KVStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto found = table_.find(key);
    if (found == table_.end()) {
        Put(key, std::string(defaultValue));
        return std::string(defaultValue);
    }
    // A record of an unknown type holds no value: it reads as empty text.
    if (std::holds_alternative<KVUnsupported>(found->second)) return {};
    return KVValueText::Text(found->second);
}
void KVStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

// Gives 0 both for a missing key and for one of another type, and stores nothing.
int32_t KVStore::GetInt(std::string_view key) {
    return Typed<int32_t>(key).value_or(0);
}
int32_t KVStore::GetInt(std::string_view key, int32_t defaultValue) {
    return GetOrStore(key, defaultValue);
}
void KVStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}

float KVStore::GetFloat(std::string_view key) {
    return Typed<float>(key).value_or(0.0f);
}
float KVStore::GetFloat(std::string_view key, float defaultValue) {
    return GetOrStore(key, defaultValue);
}
void KVStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

bool KVStore::HasKey(std::string_view key) const {
    return table_.contains(key);
}

void KVStore::DeleteKey(std::string_view key) {
    // Not a change of its own: the removal reaches the disk with the next flush that writes.
    auto found = table_.find(key);
    if (found != table_.end()) table_.erase(found);
}

void KVStore::DeleteAll() {
    std::error_code ec;
    for (const fs::path& file : {EncryptedFile(), PlainFile()})
        if (fs::remove(file, ec); ec) Log::Error("cannot delete " + file.string() + ": " + ec.message());
}

// Writes 4, -1, 20 as "4,-1,20". An empty list has no text form that GetIntList accepts, so the
// key is removed instead.
void KVStore::SetIntList(std::string_view key, std::span<const int32_t> numbers) {
    if (numbers.empty()) {
        DeleteKey(key);
        return;
    }
    std::string text;
    for (int32_t number : numbers) {
        if (!text.empty()) text += ',';
        text += std::to_string(number);
    }
    SetString(key, text);
}

// One bad item rejects the whole list. For "7,12" the first pass reads 7 up to the comma at 1, the
// second starts at 2, reads 12 up to the end and returns both.
std::optional<std::vector<int32_t>> KVStore::GetIntList(std::string_view key) const {
    auto found = table_.find(key);
    if (found == table_.end()) return std::nullopt;
    const std::string text = std::holds_alternative<KVUnsupported>(found->second)
                                 ? std::string()
                                 : KVValueText::Text(found->second);
    std::vector<int32_t> numbers;
    for (size_t at = 0;;) {
        const size_t comma = std::min(text.find(',', at), text.size());
        int32_t number = 0;
        auto [end, error] = std::from_chars(text.data() + at, text.data() + comma, number);
        // Each item must be a number that fits and fills its whole span: "7,", "7, 8" and
        // "2147483648" all fail, and so does empty text.
        if (error != std::errc() || end != text.data() + comma || comma == at) {
            Log::Error("preference \"" + std::string(key) + "\" is not a list of whole numbers: \"" + text +
                       "\"");
            return std::nullopt;
        }
        numbers.push_back(number);
        if (comma == text.size()) return numbers;
        at = comma + 1;
    }
}

// Without a change there is nothing to write, and that counts as success.
bool KVStore::Flush() {
    if (!changed_) return true;
    // The plain file goes only after the encrypted one is written, so a failed write leaves the
    // old data in place.
    if (!engine::files::WriteAtomic(EncryptedFile(), PrefsFile::Write(table_, cipher_))) return false;
    std::error_code ec;
    // A plain file that does not exist is no error for fs::remove, so the usual flush logs
    // nothing; a failed delete does not fail the flush.
    if (fs::remove(PlainFile(), ec); ec)
        Log::Warn("cannot delete the old plain preferences file: " + ec.message());
    return true;
}

}  // namespace Core
