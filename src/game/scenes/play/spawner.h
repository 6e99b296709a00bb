#pragma once

#include "game/classes/enemy_factory.h"
#include "game/scenes/play/visit.h"

namespace game {

/// Brings a run's enemies in waves, and keeps the list of those that are alive. It runs on one chain of timers, which
/// a pause breaks and `spawnEnemies` takes up again.
class Spawner {
public:
    /// `nextWavePause` is asked at the end of each wave.
    Spawner(engine::Runtime& runtime, Globals& globals, EnemyFactory& factory, const Battlefield& field,
            const Visit& visit, std::function<Millis()> nextWavePause);

    /// Makes the run's dummy, and begins the chain once the cover has lifted.
    void start(Millis coverFadeTime);
    /// Ends the chain and all firing, and draws the wave that a continue would begin with.
    void stop();
    /// Takes every enemy and every drop off the ground.
    void removeEnemies();
    void spawnEnemies();

    /// Oldest first. An entry is empty from its enemy's death until the next call.
    const std::vector<Handle<Zombie>>& enemies();

private:
    void drawWave();
    void makeDummy();
    void prepareNextWave();
    void spawnAfter(Millis delay);

    engine::Timers& timers;
    engine::Random& random;
    WaveState& wave;
    const RunFlags& run;
    double farBelow;
    EnemyFactory& factory;
    Battlefield field;
    const Visit& visit;
    std::function<Millis()> nextWavePause;

    std::vector<Handle<Zombie>> enemyList;
    engine::Subscription spawnTimer;
    engine::Subscription waveTimer;
};

}  // namespace game
