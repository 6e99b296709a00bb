#pragma once

#include "engine/core/timers.h"
#include "engine/physics.h"
#include "game/scenes/play/world.h"

namespace game {

/// Walks the hero by moving everything else: the world, and whatever stands on it in the enemy layer.
class Scroll {
public:
    /// `onPush` runs at every tick in which the stick is off centre.
    Scroll(engine::Timers& timers, Globals& globals, World& world, engine::Group& enemyGroup,
           engine::PhysicsWorld& physics, double runSpeed, std::function<void()> onPush);

    void stop() { moveTimer.cancel(); }

private:
    /// The way that the world moves along x or y, and the bounds at its two ends.
    struct Axis {
        double Vec2::*along;
        double least;
        double most;
        ScrollFlags::Bound& atLeast;
        ScrollFlags::Bound& atMost;
    };

    void moveAll();
    void accelerate(const Axis& axis, bool towardsMost);
    void stopAtBounds();

    engine::Timers& timers;
    const StickState& stick;
    const RunFlags& run;
    Handle<World> world;
    Handle<engine::Group> enemyGroup;
    engine::PhysicsWorld& physics;
    double runSpeed;
    std::function<void()> onPush;
    Axis horizontal;
    Axis vertical;
    Vec2 velocity;
    engine::Subscription moveTimer;
};

}  // namespace game
