/*
 * Pins the formulas for enemy strength and the thresholds for drops to worked values.
 */
#include "game/data/enemy_types.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(EnemyStrength, GrowsWithTheLevelOrTheWaves)
{
    using enum EnemyKind;
    struct Case {
        EnemyKind kind;
        Growth growth;
        double progress;
        Strength expected;
    };
    for (const Case& row : {
             // The level rows fit a base times a power: normal health is 2 × 1.15^10 = 8.091 at
             // level 10 and its damage 2 × 1.5^10 = 115.33, while a tank's damage is 5 × 1.1^10 =
             // 12.969. XP fits (hp + damage) × 2.5 for normal, cut to a whole number: 123.42 × 2.5
             // = 308.55 gives 308.
             Case{normal, growthPerLevel, 1, {2.3, 3, 13}},
             Case{shoot, growthPerLevel, 1, {2.3, 3, 13}},
             Case{fast, growthPerLevel, 1, {1.15, 1.1, 11}},
             Case{tank, growthPerLevel, 1, {5.75, 5.5, 56}},
             Case{boss, growthPerLevel, 1, {6.9, 5.5, 61}},
             Case{normal, growthPerLevel, 10, {8.091, 115.33, 308}},
             Case{tank, growthPerLevel, 10, {20.228, 12.969, 165}},
             Case{boss, growthPerWave, 0, {6, 5, 55}},
             Case{normal, growthPerWave, 1.0 / 3, {2.065, 2.033, 10}},
         }) {
        const Strength strength = strengthOf(row.kind, row.growth, row.progress);
        EXPECT_NEAR(strength.hp, row.expected.hp, 0.001);
        EXPECT_NEAR(strength.damage, row.expected.damage, 0.001);
        EXPECT_EQ(strength.xp, row.expected.xp);
    }
}

TEST(EnemyStrength, OutgrowsIntegersButStaysFinite)
{
    EXPECT_GT(strengthOf(EnemyKind::normal, growthPerLevel, 120).xp, 1e21);
    // 1.5^2000 is about 10^352, more than a double can hold, so growth has to be bounded
    // somewhere.
    for (const double level : {2e3, 1e13}) {
        const Strength strength = strengthOf(EnemyKind::normal, growthPerLevel, level);
        EXPECT_TRUE(std::isfinite(strength.hp + strength.damage + strength.xp)) << level;
    }
}

TEST(Drops, FollowTheRarityOfTheWeapons)
{
    // Each threshold belongs to the lower band: 0.55 is still a heart.
    EXPECT_EQ(dropFor(0.55), DropKind::heart);
    EXPECT_EQ(dropFor(0.551), DropKind::diamond);
    EXPECT_EQ(dropFor(0.85), DropKind::diamond);
    EXPECT_EQ(dropFor(0.851), DropKind::xp);
}

}  // namespace
}  // namespace game
