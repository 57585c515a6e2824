/*
 * Reads test settings and the last purchased sku, keeping no state of its own: settings come from
 * the platform service and the sku from KVStorage. The configuration is fetched and parsed again
 * on each GetConfig call.
 */
#include "platform/TestHelper.h"

#include <charconv>
#include <cmath>

#include "core/KVStorage.h"
#include "platform/Reg.h"

std::optional<nlohmann::json> TestHelper::GetConfig(std::string_view key) {
    const std::string text = Core::Reg::PlatformAPI().GetTestConfig();
    if (text.empty()) return nlohmann::json();
    // With exceptions off, malformed text gives a discarded value, the one case reported as
    // nullopt.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return std::nullopt;
    if (!document.is_object()) return nlohmann::json();
    auto member = document.find(key);
    return member == document.end() ? nlohmann::json() : *member;
}

std::optional<int64_t> TestHelper::IntegerValue(const nlohmann::json& node) {
    double number = 0;
    if (node.is_number()) {
        number = node.get<double>();
    } else if (node.is_string()) {
        const std::string& text = node.get_ref<const std::string&>();
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be a number: "2.9" goes on and is cut to 2, while "2x" and " 2" give
        // nullopt.
        if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // The limit lies below 2^53, so a double holds each whole number in range exactly and the cast
    // cannot overflow.
    if (!std::isfinite(number) || std::fabs(number) > 9e15) return std::nullopt;
    return static_cast<int64_t>(std::trunc(number));
}

bool TestHelper::IsEightGameModel() {
    const std::optional<nlohmann::json> node = GetConfig("game_model");
    if (!node) return false;
    const std::optional<int64_t> value = IntegerValue(*node);
    // Only 2 gives true, though 2.9 is cut to 2 and counts as well; a JSON null gives false.
    return value && *value == 2;
}

std::string TestHelper::GetTestGroup() {
    return Core::Reg::PlatformAPI().GetTestGroup();
}

int32_t TestHelper::GetIapGuideTestMode() {
    return Core::Reg::PlatformAPI().GetIAPGuideTestType();
}

int32_t TestHelper::GetPurchasedTestMode() {
    return Core::Reg::PlatformAPI().GetPurchasedGuideTestType();
}

void TestHelper::RecordPurchasedAction(std::string_view sku) {
    Core::KVStorage::SetString(KEY_LAST_PURCHASED_SKU, sku);
    Core::KVStorage::Flush();
}

std::string TestHelper::GetLastPurchaseSku() {
    return Core::KVStorage::GetString(KEY_LAST_PURCHASED_SKU, "");
}
