/*
 * Forwards each static operation to one process-wide KVStore. The store comes from Open when that
 * ran first, and otherwise from the data folder and device identifier at the first operation.
 * Either way, constructing it loads the file, so the first access does disk work.
 */
#include "core/KVStorage.h"

#include <memory>

#include "engine/Device.h"

namespace Core {

namespace {
// A function-local static is ready whenever it is first asked for, even during the start-up of
// other static objects.
std::unique_ptr<KVStore>& Slot() {
    static std::unique_ptr<KVStore> store;
    return store;
}
}  // namespace

KVStore& KVStorage::Store() {
    auto& store = Slot();
    if (!store) {
        KVStoreSettings settings;
        settings.folder = engine::DataFolder::Path();
        settings.deviceId = engine::Device::UniqueIdentifier();
        store = std::make_unique<KVStore>(settings);
    }
    return *store;
}

// The new store is loaded before the assignment destroys the old one, so a KVStore reference
// obtained earlier is no longer valid after this.
void KVStorage::Open(const KVStoreSettings& settings) {
    Slot() = std::make_unique<KVStore>(settings);
}

bool KVStorage::GetBool(std::string_view key, bool defaultValue) {
    return Store().GetBool(key, defaultValue);
}
void KVStorage::SetBool(std::string_view key, bool value) {
    Store().SetBool(key, value);
}
std::string KVStorage::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void KVStorage::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
int32_t KVStorage::GetInt(std::string_view key) {
    return Store().GetInt(key);
}
// Unlike the overload without a default, this one stores the default when the key is missing, so a
// read can change the store.
int32_t KVStorage::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void KVStorage::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}
float KVStorage::GetFloat(std::string_view key) {
    return Store().GetFloat(key);
}
float KVStorage::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void KVStorage::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
bool KVStorage::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void KVStorage::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void KVStorage::DeleteAll() {
    Store().DeleteAll();
}
void KVStorage::SetIntList(std::string_view key, std::span<const int32_t> numbers) {
    Store().SetIntList(key, numbers);
}
// An empty list is never stored: setting one deletes the key, which then reads as nullopt.
std::optional<std::vector<int32_t>> KVStorage::GetIntList(std::string_view key) {
    return Store().GetIntList(key);
}
void KVStorage::Flush() {
    Store().Flush();
}

}  // namespace Core
