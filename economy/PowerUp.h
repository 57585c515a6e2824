#pragma once
// The three power-ups that break blocks already lying on the board, and what the game knows of each:
// the stored stock it is counted in, the level from which it can be used, what three of it cost in
// coins and the notice that names that level. The board (arming, the tap, the bar) and the purchase
// panels read this one table, so a price or an unlock level is written in one place.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/Keys.h"

enum class PowerUp : int32_t { Hammer = 0, Direction = 1, Bomb = 2 };

struct PowerUpInfo {
    std::string_view name;            // as the dump and the button names spell it
    const Core::EngineIntKey* stock;  // default 3
    int32_t unlockLevel;              // the first level at which it can be used
    int32_t price;                    // coins for kBoughtCount of it
    std::string_view unlockNotice;    // the locked panel's words
};

inline constexpr int32_t kBoughtCount = 3;  // a purchase sets the stock to this, it does not add
inline constexpr int32_t kVideoCount = 1;   // as does a watched video

// In the order every rule takes them when more than one could apply: hammer, direction, bomb.
inline constexpr std::array<PowerUp, 3> kPowerUps = {PowerUp::Hammer, PowerUp::Direction, PowerUp::Bomb};

const PowerUpInfo& InfoOf(PowerUp powerUp);

// The level the locks compare with: the highest level reached (the stored "MyLevelNum"), or the level
// being played if that is further (a level started directly). Arcade games follow the stored level.
int32_t PowerUpLevel();
bool IsUnlocked(PowerUp powerUp);

// The board's armed power-up as the purchase and unlock panels see it. The board is a layer above
// these panels, so content/ connects both at start-up; unset, the panels see nothing armed.
struct ArmedPowerUp {
    static inline std::function<std::optional<PowerUp>()> Get;
    static inline std::function<void()> Clear;  // all three flags, nothing given back

    static std::optional<PowerUp> Now() { return Get ? Get() : std::nullopt; }
    static void ClearAll() {
        if (Clear) Clear();
    }
};
