#pragma once
// The catalogue's coin packs as the shop lists them, in shop order, and the US-dollar price text of
// any product id the game knows (what a completed purchase reports as its value).
#include <array>
#include <string>
#include <string_view>

#include "economy/PayableUnit.h"

namespace CoinPacks {

std::array<PayableUnit, 4> ShopList();

// By exact product id; any other id gives "1.99".
std::string UsdPriceText(std::string_view sku);

// Product ids as stores spell them: equal when they differ only in ASCII letter case.
bool SameSku(std::string_view a, std::string_view b);

}  // namespace CoinPacks
