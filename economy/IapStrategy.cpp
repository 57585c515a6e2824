/*
 * Keeps the purchase flag and the purchase list in KVStorage, reading the stored value before
 * changing it and flushing after each write.
 */
#include "economy/IapStrategy.h"

#include <nlohmann/json.hpp>

#include "core/KVStorage.h"
#include "engine/Log.h"

bool IapStrategy::GetIsPurchased() {
    IsPurchased = Core::KVStorage::GetBool(kIsPurchased, false);
    return IsPurchased;
}

void IapStrategy::SetPurchased() {
    // Later purchases skip the write and the flush.
    if (GetIsPurchased()) return;
    Core::KVStorage::SetBool(kIsPurchased, true);
    Core::KVStorage::Flush();
    IsPurchased = true;
}

void IapStrategy::RecordPurchasedSKU(std::string_view sku, float price) {
    const std::string stored = Core::KVStorage::GetString(kPurchasedList, "");
    nlohmann::json list = nlohmann::json::array();
    if (!stored.empty()) {
        // With exceptions off, broken text yields a discarded value, for which is_array is false,
        // so it takes the same path as valid JSON of another type.
        nlohmann::json parsed = nlohmann::json::parse(stored, nullptr, /*allow_exceptions=*/false);
        if (parsed.is_array())
            list = std::move(parsed);
        else
            engine::Log::Warn("the stored purchase list is not a JSON array; a new list starts. It was: " +
                              stored);
    }
    list.push_back({{"sku", std::string(sku)}, {"price", static_cast<double>(price)}});
    Core::KVStorage::SetString(kPurchasedList,
                               list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Core::KVStorage::Flush();
}
