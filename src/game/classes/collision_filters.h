#pragma once

#include "engine/physics.h"

namespace game {

inline constexpr engine::CollisionFilter playerFilter{.categoryBits = 1, .maskBits = 6};
/// Enemies, their drops and their fireballs. They meet the hero and the hero's bullets, and never each other.
inline constexpr engine::CollisionFilter enemyFilter{.categoryBits = 2, .maskBits = 9};
inline constexpr engine::CollisionFilter bulletFilter{.categoryBits = 8, .maskBits = 2};

}  // namespace game
