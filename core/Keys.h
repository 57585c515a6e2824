#pragma once
// Every key the game keeps between runs, with its store, type and the default each read supplies.
// This is the one place that spells a key: the rest of the game uses these handles
// (Keys::Money.Get(), Keys::ChallengeCount.Set(0)). AllKeys() lists them for dumps and tests.
#include <string>
#include <string_view>
#include <vector>

#include "core/StoredKey.h"

namespace Core::Keys {

using D = IntDefault;

inline constexpr EngineIntKey Money{"Money", D::Fixed(100)};
inline constexpr EngineIntKey Hammer{"Hammer", D::Fixed(3)};
inline constexpr EngineIntKey Direction{"Direction", D::Fixed(3)};
inline constexpr EngineIntKey Bomb{"Bomb", D::Fixed(3)};
inline constexpr EngineIntKey HigherScore{"HigherScore", D::Fixed(0)};
inline constexpr EngineIntKey MyLevelNum{"MyLevelNum", D::Fixed(1)};
inline constexpr EngineIntKey MaxLevelNum{"MaxLevelNum", D::Fixed(1)};
inline constexpr EngineIntKey LevelNum{"LevelNum", D::None()};
inline constexpr EngineIntKey PlayLevelId{"PlayLevelId", D::Fixed(1)};
inline constexpr EngineIntKey NextLevelId{"NextLevelId", D::Fixed(1)};
inline constexpr EngineIntKey ChallengeCount{"ChallengeCount", D::Fixed(0)};
inline constexpr EngineIntKey IsFirstPlayChallenge{"IsFirstPlayChallenge", D::Fixed(0)};
inline constexpr EngineIntKey LockChallenge{"LockChallenge", D::Fixed(1)};
inline constexpr EngineIntKey NeedGuide{"NeedGuide", D::None()};
inline constexpr EngineIntKey GameTime{"GameTime", D::None()};
inline constexpr EngineIntKey HintCount{"HintCount", D::None()};
inline constexpr EngineIntKey IsFirstGame{"IsFirstGame", D::Fixed(1)};
inline constexpr EngineIntKey Year{"Year", D::Year()};
inline constexpr EngineIntKey Month{"Month", D::Month()};
inline constexpr EngineIntKey Day{"Day", D::Day()};
inline constexpr EngineIntKey Sound{"Sound", D::Fixed(1)};  // 1 on, 0 off
inline constexpr EngineIntKey Music{"Music", D::Fixed(1)};  // 1 on, 0 off
// The settings dialog's switches, the other way round: 0 on, 1 off. Read without a default.
inline constexpr EngineIntKey MusicState{"MusicState", D::None()};
inline constexpr EngineIntKey ShoundState{"ShoundState", D::None()};
// Why the current rewarded video was asked for: "LoseOne", "Purchase" or "coinNotEnough".
inline constexpr EngineStringKey Coin{"Coin"};
inline constexpr EngineIntKey MainGameRefreshDontTip{"MainGameRefreshDontTip", D::None()};
inline constexpr EngineIntKey ChallengeGameRefreshDontTip{"ChallengeGameRefreshDontTip", D::None()};
inline constexpr EngineIntKey IsRateUs{"IsRateUs", D::None()};

inline constexpr KVBoolKey is_purchased{"is_purchased", false};
// JSON array of {"sku": text, "price": number}, one per completed purchase, in order.
inline constexpr KVStringKey iap_purchased_sku_list{"iap_purchased_sku_list"};
inline constexpr KVStringKey last_purchased_sku{"last_purchased_sku"};

struct KeyInfo {
    std::string_view name;
    KeyStore store;
    KeyType type;
    std::string defaultValue;  // as a reader would describe it
};
std::vector<KeyInfo> AllKeys();

}  // namespace Core::Keys
