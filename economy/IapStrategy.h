#pragma once
// The purchase records in the encrypted store: whether the player has ever bought ("is_purchased",
// set once and never cleared) and every completed purchase, oldest first, as a JSON array of
// {"sku", "price"} under "iap_purchased_sku_list". Each write is flushed to the file at once.
#include <string_view>

class IapStrategy {
  public:
    static inline bool IsPurchased = false;  // cached copy of "is_purchased"

    static bool GetIsPurchased();
    static void SetPurchased();
    // A stored list that is not a JSON array is kept in the log and a new list is started, so one
    // damaged record never stops the next purchase from being written down.
    static void RecordPurchasedSKU(std::string_view sku, float price);

    static constexpr std::string_view kIsPurchased = "is_purchased";
    static constexpr std::string_view kPurchasedList = "iap_purchased_sku_list";
};
