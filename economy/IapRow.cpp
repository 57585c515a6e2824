/*
 * Fills a shop row from a product and keeps a copy of it, which the buy button later hands to
 * PaymentController. Fill must therefore run before a press can buy anything real.
 */
#include "economy/IapRow.h"

#include <charconv>
#include <cstdlib>

#include "platform/Reg.h"
#include "core/UserData.h"
#include "economy/PaymentController.h"
#include "engine/ClickBindings.h"

std::string IapRow::CoinsText(int32_t coins) {
    // Widened to 64 bits first, since the lowest int32_t has no positive counterpart in 32 bits.
    std::string digits = std::to_string(std::abs(static_cast<int64_t>(coins)));
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 at 4,
    // then 1,234,567 at 1. Three digits start at 0 and get no comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return (coins < 0 ? "-" : "") + digits + "  Coins";
}

std::string IapRow::DollarText(float price) {
    char buffer[48];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, price, std::chars_format::fixed, 2);
    return ec == std::errc{} ? "$" + std::string(buffer, end) : "$0.00";
}

void IapRow::Fill(const PayableUnit& item) {
    cachedItem = item;
    if (numCoinsText) numCoinsText->text(CoinsText(item.Coins()));
    const OptionalText storePrice = Core::Reg::PlatformAPI().GetSkuPrice(item.Sku());
    if (priceText)
        priceText->text(storePrice && !storePrice->empty() ? *storePrice : DollarText(item.Price()));
}

void IapRow::OnPurchaseButtonPressed() {
    PaymentController::Get().GotoPayment(cachedItem);
    IPlatformAPI& platform = Core::Reg::PlatformAPI();
    // Clicks are reported whether or not GotoPayment accepted the purchase.
    platform.ReportEvent("shop_dialog", "click", PlatformValue(cachedItem.Price()).text());
    platform.ReportRealTimeEvent("sku_click", cachedItem.Price(), std::to_string(UserData::Money()));
}

namespace {
constexpr engine::ClickBinding<IapRow> kClicks[] = {{&IapRow::buyButton, &IapRow::OnPurchaseButtonPressed}};
}

void IapRow::OnEnable() {
    engine::Bind(*this, kClicks);
}

void IapRow::OnDisable() {
    engine::Unbind(*this, kClicks);
}
