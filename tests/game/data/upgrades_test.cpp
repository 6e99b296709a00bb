/*
 * Pins the price curve of hero upgrades and the limits at which buying stops. The price depends on
 * the current level, while a purchase also depends on the XP and stat value held in Powers, so the
 * purchase tests start from the defaults and grant XP first.
 */
#include "game/data/numbers.h"
#include "game/data/upgrades.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

TEST(UpgradeCost, GrowsByHalfAndIsRoundedToAnEvenNumber)
{
    // The price is 150 * 1.5^(level - 1), rounded to a whole number and raised by one if odd:
    // level 2 gives 225, so 226; level 3 gives 337.5, so 338.
    const std::map<int, double> costs{{1, 150}, {2, 226}, {3, 338}, {4, 506}, {9, 3844}, {15, 43790}, {20, 332526}};
    for (const auto& [level, cost] : costs)
        EXPECT_EQ(upgradeCost(level), cost) << "level " << level;
}

TEST(UpgradeCost, StaysFiniteAndOutOfReachAtTheHighestLevels)
{
    for (int level = 2; level <= 2001; ++level) {
        ASSERT_TRUE(std::isfinite(upgradeCost(level))) << level;
        ASSERT_GE(upgradeCost(level), upgradeCost(level - 1)) << level;
    }
    Powers powers = Powers::defaults();
    powers.set("VelmoXP", 1e18);
    // Level 97 costs about 1.2e19, the first price beyond a signed 64-bit integer.
    powers.set("attackrangeVelmoLevel", 97);
    EXPECT_FALSE(canUpgrade(powers, Hero::velmo, Stat::attackrange));
    powers.set("VelmoXP", std::numeric_limits<double>::max());
    powers.set("attackrangeVelmoLevel", 2000);
    EXPECT_FALSE(canUpgrade(powers, Hero::velmo, Stat::attackrange));
}

TEST(Upgrades, TwentyRunSpeedUpgradesReachTheLimitExactly)
{
    Powers powers = Powers::defaults();
    // 997288 is the sum of the prices of levels 1 to 20, so the refused twenty-first purchase must
    // leave 5e6.
    powers.set("GremoXP", 997288 + 5e6);
    for (int i = 0; i < 21; ++i)
        buyUpgrade(powers, Hero::gremo, Stat::runspeed);
    EXPECT_EQ(powers.number("runspeedGremo"), 12);
    EXPECT_EQ(powers.number("runspeedGremoLevel"), 21);
    EXPECT_EQ(powers.number("GremoXP"), 5e6);
}

TEST(Upgrades, EveryStatStopsAtItsOwnLimit)
{
    const std::map<Stat, double> limits{{Stat::runspeed, 12},     {Stat::maximumhp, 20},      {Stat::damagepower, 10},
                                        {Stat::attackrange, 400}, {Stat::hpregeneration, 10}, {Stat::harvesting, 10},
                                        {Stat::armor, 10},        {Stat::reloadspeed, 50}};
    Powers powers = Powers::defaults();
    powers.set("VelmoXP", 1e6);
    for (const auto& [stat, limit] : limits) {
        const std::string key = Powers::statKey(Hero::velmo, stat);
        // Reload speed improves downwards: at 50.1 it still has room.
        powers.set(key, stat == Stat::reloadspeed ? limit + 0.1 : limit - 0.1);
        EXPECT_TRUE(canUpgrade(powers, Hero::velmo, stat)) << key;
        powers.set(key, limit);
        EXPECT_FALSE(canUpgrade(powers, Hero::velmo, stat)) << key;
    }
}

TEST(Upgrades, ReloadSpeedFallsInExactTenthsToItsFloor)
{
    Powers powers = Powers::defaults();
    powers.set("VelmoXP", 1e200);
    buyUpgrade(powers, Hero::velmo, Stat::reloadspeed);
    EXPECT_EQ(numberText(powers.stat(Hero::velmo, Stat::reloadspeed)), "99.9");
    // 500 steps of 0.1 lead from 100 to 50; the last 101 of the 601 purchases change nothing.
    for (int i = 0; i < 600; ++i)
        buyUpgrade(powers, Hero::velmo, Stat::reloadspeed);
    EXPECT_EQ(powers.number("reloadspeedVelmo"), 50);
    EXPECT_EQ(powers.number("reloadspeedVelmoLevel"), 501);
}

}  // namespace
}  // namespace game
