#pragma once

#include "game/classes/enemy_factory.h"

namespace game {

/// All that makes enemies. It outlives the play scenes, so that the sheets are loaded only once.
struct Bestiary {
    Bestiary(engine::Runtime& runtime, Globals& globals)
        : catalogue(runtime.stage.graphics),
          fireballs(runtime, globals.run, globals.limits),
          zombiel(runtime, globals, catalogue, fireballs, {growthPerLevel, &WaveState::thelevelnumber}),
          zombies(runtime, globals, catalogue, fireballs, {growthPerWave, &WaveState::wavenumber})
    {}

    EnemyCatalogue catalogue;
    Fireballs fireballs;
    EnemyFactory zombiel;  ///< for LEVELS
    EnemyFactory zombies;  ///< for SURVIVAL
};

}  // namespace game
