/*
 * Prices, checks and carries out stat upgrades on a `Powers` table. `buyUpgrade` asks `canUpgrade`
 * first, then takes the XP, moves the stat and raises its level, which makes the next upgrade
 * dearer.
 */
#include "game/data/upgrades.h"

#include "game/data/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr double baseCost = 100;
constexpr double costGrowth = 1.5;
constexpr double upgradeStep = 0.1;

bool rises(Stat stat)
{
    // `reloadspeed` starts at 100 with a limit of 50, so it falls; the other seven stats rise.
    return limitOf(stat) > infoOf(stat).initial;
}

}  // namespace

double upgradeCost(double level)
{
    // The largest double is more XP than a hero can hold, so a price that is capped here is always refused.
    const double exact = std::min(baseCost * std::pow(costGrowth, level), std::numeric_limits<double>::max());
    const double whole = std::floor(exact + 0.5);
    // Makes an odd price even by adding 1: level 5 costs 759.375, rounded to 759 and then raised
    // to 760.
    return whole + std::fmod(whole, 2);
}

bool canUpgrade(const Powers& powers, Hero hero, Stat stat)
{
    const double value = powers.stat(hero, stat);
    const bool insideLimit = rises(stat) ? value < limitOf(stat) : value > limitOf(stat);
    return insideLimit && powers.xp(hero) >= upgradeCost(powers.level(hero, stat));
}

void buyUpgrade(Powers& powers, Hero hero, Stat stat)
{
    if (!canUpgrade(powers, hero, stat))
        return;
    const double level = powers.level(hero, stat);
    powers.addXp(hero, -upgradeCost(level));
    // Rounding lets the stat land exactly on its limit. With drift, a run speed a hair under 12
    // would still pass the strict comparison in `canUpgrade`.
    powers.set(Powers::statKey(hero, stat),
               roundedAsShown(powers.stat(hero, stat) + (rises(stat) ? upgradeStep : -upgradeStep)));
    powers.set(Powers::levelKey(hero, stat), level + 1);
}

}  // namespace game
