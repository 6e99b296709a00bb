#pragma once

#include "engine/display/sprite.h"
#include "game/data/heroes.h"

namespace game {

/// Loads a hero's sheet, with the sequences "idle" and "walk". It is freed with the last sprite that uses it.
std::shared_ptr<const engine::ImageSheet> loadHeroSheet(engine::Graphics& graphics, Hero hero);

}  // namespace game
