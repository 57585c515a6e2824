#pragma once
// The names of the game objects that the app's Android layer (or its desktop stand-in) sends its
// messages to. Both sides use these constants, so a renamed object cannot silently lose its answers.
#include <string_view>

namespace MessageTargets {

// Receives PaymentSuccess and PaymentFailure with the product id.
inline constexpr std::string_view kPaymentController = "PaymentController";
// Receives OnAdLoaded, OnAdRewarded, OnAdClicked, OnAdClosed, OnAdFailure with the view id as decimal
// text, and OnVideoShown, OnVideoClosed.
inline constexpr std::string_view kAdBridge = "AndroidAdBridge";

}  // namespace MessageTargets
