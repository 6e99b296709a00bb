#pragma once

#include <array>
#include <string_view>

namespace game {

enum class Stat { runspeed, reloadspeed, maximumhp, damagepower, attackrange, hpregeneration, harvesting, armor };

/// One upgradeable value of a hero. The upgrade rule has a price and a step of its own, and reads only the limit.
struct PowerUpInfo {
    std::string_view name;  ///< how its keys in the powers table begin
    double initial;
    double limit;  ///< below `initial` for a stat that upgrades lower
    double cost;
    double amount;
};

/// In the order of `Stat`.
inline constexpr std::array powerups{
    PowerUpInfo{.name = "runspeed", .initial = 10, .limit = 12, .cost = 100, .amount = 0.2},
    PowerUpInfo{.name = "reloadspeed", .initial = 100, .limit = 50, .cost = 100, .amount = 5},
    PowerUpInfo{.name = "maximumhp", .initial = 6, .limit = 20, .cost = 100, .amount = 0.5},
    PowerUpInfo{.name = "damagepower", .initial = 1, .limit = 10, .cost = 100, .amount = 0.1},
    PowerUpInfo{.name = "attackrange", .initial = 200, .limit = 400, .cost = 100, .amount = 10},
    PowerUpInfo{.name = "hpregeneration", .initial = 1, .limit = 10, .cost = 100, .amount = 0.05},
    PowerUpInfo{.name = "harvesting", .initial = 1, .limit = 10, .cost = 100, .amount = 0.2},
    PowerUpInfo{.name = "armor", .initial = 1, .limit = 10, .cost = 100, .amount = 0.2},
};

/// Saved with every hero, and kept for powers yet to come.
inline constexpr std::array reservedPowerups{
    PowerUpInfo{.name = "new1power", .initial = 0, .limit = 100, .cost = 100, .amount = 100},
    PowerUpInfo{.name = "new2power", .initial = 0, .limit = 100, .cost = 100, .amount = 100},
    PowerUpInfo{.name = "new3power", .initial = 0, .limit = 100, .cost = 100, .amount = 100},
};

inline constexpr std::array stats{Stat::runspeed,    Stat::reloadspeed,    Stat::maximumhp,  Stat::damagepower,
                                  Stat::attackrange, Stat::hpregeneration, Stat::harvesting, Stat::armor};

constexpr const PowerUpInfo& infoOf(Stat stat)
{
    return powerups.at(static_cast<std::size_t>(stat));
}

}  // namespace game
