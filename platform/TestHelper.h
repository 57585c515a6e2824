#pragma once
// The player's A/B test assignment and the last purchase. The test configuration is JSON text from
// the platform layer; any failure to get or read it (no layer, empty text, malformed JSON, missing
// member) ends in the 10 x 10 answer, without a word to the player.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class TestHelper {
  public:
    static constexpr std::array<std::string_view, 7> coinSkus = {
        "coin_2", "coin_5", "coin_10", "coin_20", "coin_40", "special_offer", "special_offer_new"};
    static constexpr std::array<std::string_view, 6> bundleSkus = {"beginner_bundle", "big_bundle",
                                                                   "super_bundle",    "mega_bundle",
                                                                   "giant_bundle",    "special_super_bundle"};
    static constexpr std::string_view KEY_LAST_PURCHASED_SKU = "last_purchased_sku";

    // The member `key` of the test configuration: a JSON null when the platform gives no text (or the
    // member is missing), nullopt when the text does not parse.
    static std::optional<nlohmann::json> GetConfig(std::string_view key);
    static bool IsEightGameModel();
    static std::string GetTestGroup();
    static int32_t GetIapGuideTestMode();
    static int32_t GetPurchasedTestMode();
    static void RecordPurchasedAction(std::string_view sku);
    static std::string GetLastPurchaseSku();

    // The integer a JSON node reads as: a number cut to its whole part, or a text holding one.
    static std::optional<int64_t> IntegerValue(const nlohmann::json& node);
};
