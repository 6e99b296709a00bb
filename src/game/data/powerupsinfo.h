#pragma once

#include <array>
#include <string_view>

namespace game {

enum class Stat { runspeed, reloadspeed, maximumhp, damagepower, attackrange, hpregeneration, harvesting, armor };

/// What each upgrade was once meant to cost. Nothing reads it: the upgrade rule has a price of its own.
struct PowerupsCosts {
    double runspeedPowerUpCost = 100;
    double reloadspeedPowerUpCost = 100;
    double maximumhpPowerUpCost = 100;
    double damagepowerPowerUpCost = 100;
    double attackrangePowerUpCost = 100;
    double hpregenerationPowerUpCost = 100;
    double harvestingPowerUpCost = 100;
    double armorPowerUpCost = 100;
    double new1powerPowerUpCost = 100;
    double new2powerPowerUpCost = 100;
    double new3powerPowerUpCost = 100;
};

/// How far each upgrade was once meant to move its value. Nothing reads it: every upgrade moves a tenth.
struct PowerupsAmounts {
    double runspeedPowerUpAmount = 0.2;
    double reloadspeedPowerUpAmount = 5;
    double maximumhpPowerUpAmount = 0.5;
    double damagepowerPowerUpAmount = 0.1;
    double attackrangePowerUpAmount = 10;
    double hpregenerationPowerUpAmount = 0.05;
    double harvestingPowerUpAmount = 0.2;
    double armorPowerUpAmount = 0.2;
    double new1powerPowerUpAmount = 100;
    double new2powerPowerUpAmount = 100;
    double new3powerPowerUpAmount = 100;
};

/// How far each value can be upgraded: a ceiling, or a floor for a stat that upgrades lower. Only the eight limits
/// of the stats take effect.
struct PowerupsLimits {
    double runspeedPowerUpLimit = 12;
    double reloadspeedPowerUpLimit = 50;
    double maximumhpPowerUpLimit = 20;
    double damagepowerPowerUpLimit = 10;
    double attackrangePowerUpLimit = 400;
    double hpregenerationPowerUpLimit = 10;
    double harvestingPowerUpLimit = 10;
    double armorPowerUpLimit = 10;
    double new1powerPowerUpLimit = 100;
    double new2powerPowerUpLimit = 100;
    double new3powerPowerUpLimit = 100;
};

inline constexpr PowerupsCosts powerupsCosts;
inline constexpr PowerupsAmounts powerupsAmounts;
inline constexpr PowerupsLimits powerupsLimits;

/// One upgradeable value of a hero.
struct PowerUpInfo {
    std::string_view name;  ///< how its keys in the powers table begin
    double initial;
    double PowerupsLimits::*limit;  ///< its entry in `powerupsLimits`
};

/// In the order of `Stat`.
inline constexpr std::array powerups{
    PowerUpInfo{.name = "runspeed", .initial = 10, .limit = &PowerupsLimits::runspeedPowerUpLimit},
    PowerUpInfo{.name = "reloadspeed", .initial = 100, .limit = &PowerupsLimits::reloadspeedPowerUpLimit},
    PowerUpInfo{.name = "maximumhp", .initial = 6, .limit = &PowerupsLimits::maximumhpPowerUpLimit},
    PowerUpInfo{.name = "damagepower", .initial = 1, .limit = &PowerupsLimits::damagepowerPowerUpLimit},
    PowerUpInfo{.name = "attackrange", .initial = 200, .limit = &PowerupsLimits::attackrangePowerUpLimit},
    PowerUpInfo{.name = "hpregeneration", .initial = 1, .limit = &PowerupsLimits::hpregenerationPowerUpLimit},
    PowerUpInfo{.name = "harvesting", .initial = 1, .limit = &PowerupsLimits::harvestingPowerUpLimit},
    PowerUpInfo{.name = "armor", .initial = 1, .limit = &PowerupsLimits::armorPowerUpLimit},
};

/// Saved with every hero, and kept for powers yet to come.
inline constexpr std::array reservedPowerups{
    PowerUpInfo{.name = "new1power", .initial = 0, .limit = &PowerupsLimits::new1powerPowerUpLimit},
    PowerUpInfo{.name = "new2power", .initial = 0, .limit = &PowerupsLimits::new2powerPowerUpLimit},
    PowerUpInfo{.name = "new3power", .initial = 0, .limit = &PowerupsLimits::new3powerPowerUpLimit},
};

inline constexpr std::array stats{Stat::runspeed,    Stat::reloadspeed,    Stat::maximumhp,  Stat::damagepower,
                                  Stat::attackrange, Stat::hpregeneration, Stat::harvesting, Stat::armor};

constexpr const PowerUpInfo& infoOf(Stat stat)
{
    return powerups.at(static_cast<std::size_t>(stat));
}

/// Below `initial` for a stat that upgrades lower.
constexpr double limitOf(Stat stat)
{
    return powerupsLimits.*infoOf(stat).limit;
}

}  // namespace game
