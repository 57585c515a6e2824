#pragma once
// The store of the desktop stand-in. A purchase is answered later, in real time, by a message to
// the payment controller: PaymentSuccess or PaymentFailure with the product id, as the store script
// in the data folder says (by default: success, once, after one second). Prices are the script's
// localised texts, or none, so the shop shows its own list prices.
#include <optional>
#include <string>

#include "platform/desktop/DesktopState.h"

namespace desktop {

std::optional<std::string> StorePrice(const DesktopState& state, const std::string& sku);
void StartPurchase(const DesktopState& state, const std::string& sku);

}  // namespace desktop
