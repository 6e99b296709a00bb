/*
 * Scales an enemy's base figures by exponential growth, and turns a roll into a drop with weapon
 * rarities as the odds.
 */
#include "game/data/enemy_types.h"

#include "game/data/weapon_stats.h"

#include <algorithm>
#include <cmath>

namespace game {

Strength strengthOf(EnemyKind kind, const Growth& growth, double levelsOrWaves)
{
    // `pow` reaches infinity at high exponents. The cap keeps hp, damage and the XP made from them
    // finite.
    constexpr double mostGrowth = 1e200;
    const auto grown = [&](double base, double factor) {
        return base * std::min(std::pow(factor, levelsOrWaves), mostGrowth);
    };
    const EnemyType& type = typeOf(kind);
    const bool isOrcOrMage = kind == EnemyKind::normal || kind == EnemyKind::shoot;
    const double hp = grown(type.hp, growth.hp);
    const double damage = grown(type.damage, isOrcOrMage ? growth.orcAndMageDamage : growth.otherDamage);
    // A tank after one level has hp 5.75 and damage 5.5, so 10 * 5.625 = 56.25 gives 56 XP.
    return {hp, damage, std::floor(type.xpFactor * ((hp + damage) / 2))};
}

DropKind dropFor(double roll)
{
    if (roll <= pistol.rarity)
        return DropKind::heart;
    return roll <= pistol.rarity + shotgun.rarity ? DropKind::diamond : DropKind::xp;
}

}  // namespace game
