/*
 * Holds the shop's coin packs, the dollar price texts by product id and a comparison of ids.
 * Prices of packs found in both lists are written twice, as a number and as text, so change them
 * together.
 */
#include "economy/CoinPacks.h"

#include <utility>

namespace CoinPacks {

std::array<PayableUnit, 4> ShopList() {
    return {PayableUnit::Create("coin_2", 1.99f, 300), PayableUnit::Create("coin_5", 4.99f, 800),
            PayableUnit::Create("coin_10", 9.99f, 1800), PayableUnit::Create("coin_40", 39.99f, 7500)};
}

std::string UsdPriceText(std::string_view sku) {
    static constexpr std::pair<std::string_view, std::string_view> kPrices[] = {
        {"coin_1", "0.99"},        {"coin_5", "4.99"},        {"coin_10", "9.99"},
        {"coin_20", "19.99"},      {"coin_40", "39.99"},      {"freehint100_1", "3.99"},
        {"freehint100_2", "4.99"}, {"freehint100_3", "7.99"}, {"beginner_bundle", "1.99"},
        {"big_bundle", "6.99"},    {"super_bundle", "12.99"}, {"mega_bundle", "24.99"},
        {"giant_bundle", "49.99"},
    };
    for (const auto& [id, price] : kPrices)
        if (id == sku) return std::string(price);
    // Any id not in the table gets this price, including "coin_2", whose 1.99 in ShopList it
    // matches.
    return "1.99";
}

bool SameSku(std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range below. Only ASCII letters are folded, so "Coin_5" equals
    // "coin_5".
    if (a.size() != b.size()) return false;
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

}  // namespace CoinPacks
