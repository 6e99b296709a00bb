#pragma once

#include "game/vocabulary.h"

#include <array>

namespace game {

/// Orcs, skulls, ents, the bosses and mages.
enum class EnemyKind { normal, fast, tank, boss, shoot };

struct EnemyType {
    EnemyKind kind;
    double speed;  ///< units per second
    double hp;
    double damage;
    double xpFactor;
    double dropRate;
    Millis revealTime;
    Vec2 bodyShare;  ///< scales the width and the height of its body
};

// clang-format off
inline constexpr std::array zombieTypes{
    //        kind               speed hp damage xp  drops reveal  body
    EnemyType{EnemyKind::normal, 40,   2, 2,     5,  0.2,  1000ms, {0.6, 0.9}},
    EnemyType{EnemyKind::fast,   100,  1, 1,     10, 0.3,  500ms,  {0.5, 0.9}},
    EnemyType{EnemyKind::tank,   20,   5, 5,     10, 0.5,  3000ms, {0.9, 0.9}},
    EnemyType{EnemyKind::boss,   20,   6, 5,     10, 0.5,  3000ms, {0.9, 0.9}},
    EnemyType{EnemyKind::shoot,  40,   2, 2,     5,  0.2,  1000ms, {0.6, 0.9}},
};
// clang-format on

constexpr const EnemyType& typeOf(EnemyKind kind)
{
    return zombieTypes.at(static_cast<std::size_t>(kind));
}

/// By what factors enemies get stronger with each level, or with each wave.
struct Growth {
    double hp;
    double orcAndMageDamage;
    double otherDamage;
};

inline constexpr Growth growthPerLevel{.hp = 1.15, .orcAndMageDamage = 1.5, .otherDamage = 1.1};
inline constexpr Growth growthPerWave{.hp = 1.1, .orcAndMageDamage = 1.05, .otherDamage = 1.05};

struct Strength {
    double hp;
    double damage;
    double xp;  ///< whole
};

/// Finite after any number of levels or waves.
Strength strengthOf(EnemyKind kind, const Growth& growth, double levelsOrWaves);

enum class DropKind { heart, diamond, xp };

/// What a roll between 0 and 1 makes an enemy carry.
DropKind dropFor(double roll);

}  // namespace game
