#pragma once

#include "engine/core/random.h"
#include "game/classes/zombiebullet.h"
#include "game/scenes/play/visit.h"

namespace game {

/// A burst of green clouds and a rising cheer where an enemy stood. They remove themselves.
void spawnKillPuff(const Battlefield& field, Vec2 place, const Visit& visit, engine::Random& random);

}  // namespace game
