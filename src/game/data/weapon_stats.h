/*
 * Holds the fixed figures of three weapons as compile-time constants, each picked by its name.
 * `dropFor` stacks the rarities of the pistol and the shotgun into thresholds for its roll, so
 * those two numbers shape the drops as well as describe weapons.
 */
#pragma once

#include <chrono>
#include <string_view>

namespace game {

/// Every run is fought with the pistol. The other two lend only their `rarity`, to the odds of the drops.
struct WeaponStats {
    int damage;       ///< unused: a bullet's damage is the hero's attack power
    int penetration;  ///< kills that one bullet can make
    int spread;
    int shotsFired;
    int clipSize;
    std::chrono::milliseconds cooldown;
    // The three rarities add up to 1. Rolls up to 0.55 give a heart, the next 0.3 a diamond and
    // the remaining 0.15 XP.
    double rarity;
    int shake;
    int barrelOffsetX;
    std::string_view inventoryKey;
};

// Designated initialisers must follow the order in which the fields are declared, so moving a
// field means moving it in all three weapons.
inline constexpr WeaponStats pistol{.damage = 2,
                                    .penetration = 1,
                                    .spread = 1,
                                    .shotsFired = 1,
                                    .clipSize = 18000,
                                    .cooldown = std::chrono::milliseconds(150),
                                    .rarity = 0.55,
                                    .shake = 5,
                                    .barrelOffsetX = 36,
                                    .inventoryKey = "1"};
// A higher rarity here turns XP drops into diamonds and leaves the hearts alone.
inline constexpr WeaponStats shotgun{.damage = 1,
                                     .penetration = 1,
                                     .spread = 15,
                                     .shotsFired = 8,
                                     .clipSize = 6000,
                                     .cooldown = std::chrono::milliseconds(350),
                                     .rarity = 0.3,
                                     .shake = 10,
                                     .barrelOffsetX = 58,
                                     .inventoryKey = "2"};
// `dropFor` does not read this rarity: XP gets whatever the other two leave, so changing it here
// alone moves no odds.
inline constexpr WeaponStats rifle{.damage = 3,
                                   .penetration = 3,
                                   .spread = 2,
                                   .shotsFired = 1,
                                   .clipSize = 9000,
                                   .cooldown = std::chrono::milliseconds(600),
                                   .rarity = 0.15,
                                   .shake = 15,
                                   .barrelOffsetX = 60,
                                   .inventoryKey = "3"};

}  // namespace game
