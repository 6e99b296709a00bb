#pragma once

#include "engine/display/text.h"
#include "game/classes/spriteclass.h"
#include "game/classes/zombie.h"
#include "game/classes/zombiebullet.h"

namespace game {

/// Makes the enemies of a run, one at each call, and keeps its half of the wave's books. Each play mode has one, and
/// they differ only in what makes enemies stronger.
class EnemyFactory {
public:
    struct GrowthRule {
        Growth growth;
        double WaveState::*progress;  ///< the level, or the number of waves
    };

    EnemyFactory(engine::Runtime& runtime, Globals& globals, EnemyCatalogue& catalogue, Fireballs& fireballs,
                 GrowthRule rule);

    /// The wave's next enemy, for which the spawner has already lowered `zombieswavenumber`. It appears behind a red
    /// mark.
    Zombie& create(const Battlefield& field);
    /// The enemy that opens a run and is never seen. It always carries a drop, and is never a boss.
    Zombie& createDummy(const Battlefield& field);
    /// Ends all firing.
    void cleanUp();

private:
    void settleWaveKind();
    Vec2 randomPlace(Vec2 awayFrom);
    Zombie& build(const Battlefield& field, EnemyKind kind, Vec2 place);
    void attachDrop(const Battlefield& field, Zombie& zombie);
    engine::Text& markPlace(const Battlefield& field, const Zombie& zombie) const;
    void reveal(Zombie& zombie, engine::Text& mark) const;
    void updateFireballParameters();
    void startFiring(const Battlefield& field, Zombie& zombie);

    engine::Timers& timers;
    engine::Random& random;
    WaveState& wave;
    const WorldLimits& limits;
    const RunFlags& run;
    EnemyCatalogue& catalogue;
    Fireballs& fireballs;
    GrowthRule rule;
    Vec2 fixedPlace;

    double zombieBulletSpeed = 3;
    Millis zombieBulletDelay = 5000ms;
    std::vector<Handle<Zombie>> shooters;
};

}  // namespace game
