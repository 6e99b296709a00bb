#pragma once

#include "game/classes/player.h"
#include "game/scenes/play/spawner.h"

namespace game {

/// One of the hero's bubbles. It flies in screen space, and bursts after a moment or at its last kill.
class Bullet : public engine::Image {
public:
    Bullet(engine::Stage& stage, Vec2 position, double damage, int penetration);

    const double damage;
    int penetration;  ///< the kills that it has left

private:
    engine::Subscription lifeTimer;
};

/// The hero is never aimed: at each tick of the reload timer it fires at the nearest enemy, if one is in range.
class AutoFire {
public:
    /// The weapon and its bullets go into the hero's own group, which does not scroll.
    AutoFire(engine::Stage& stage, const RunFlags& run, engine::PhysicsWorld& physics, Player& player, Spawner& spawner,
             const Visit& visit);

    /// Readies the weapon for a run.
    void reload();
    void hideWeapon() { showWeapon(false); }
    void removeBullets() { bullets->clear(); }
    void stop() { autoFireTimer.cancel(); }

private:
    void fireWeapon();
    void showWeapon(bool shown);

    engine::Timers& timers;
    engine::PhysicsWorld& physics;
    Handle<Player> player;
    Spawner& spawner;
    double attackRange;
    double bulletDamage;

    std::array<Handle<engine::Sprite>, 2> weaponSprites;
    Handle<engine::Group> bullets;
    engine::Steps lastShotTime{0};
    engine::Subscription autoFireTimer;
};

}  // namespace game
