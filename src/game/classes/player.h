#pragma once

#include "engine/display/sprite.h"
#include "engine/physics.h"
#include "game/data/heroes.h"
#include "game/vocabulary.h"

namespace game {

/// The hero in play. It stands still at the centre of the screen, and the world moves under it.
class Player : public engine::Sprite {
public:
    static constexpr double drawnScale = 0.6;

    Player(engine::Stage& stage, Hero hero, Vec2 feet);

    /// Readies it for a run. It keeps one body through all the runs of a visit.
    void revive(engine::PhysicsWorld& physics);
    void kill();
    /// Bars another dash for this long.
    void dash(Millis coolDown);

    engine::Body body;
    bool isKilled = false;
    bool canDash = false;

private:
    Vec2 home;
    engine::Subscription dashTimer;
};

}  // namespace game
