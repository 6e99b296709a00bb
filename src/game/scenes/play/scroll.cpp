/*
 * Turns the stick's direction into a velocity on a 1 ms timer and moves the world, the enemy layer
 * and the physics origin by it. In each tick the stick changes the speed first, then the bounds
 * may zero it, and then the step is taken.
 */
#include "game/scenes/play/scroll.h"

#include <algorithm>

namespace game {
namespace {

/// The world moves this share of the velocity at each tick.
constexpr double pace = 1.0 / 3;
constexpr auto boundOpenTime = 100ms;

}  // namespace

Scroll::Scroll(engine::Timers& timers, Globals& globals, World& world, engine::Group& enemyGroup,
               engine::PhysicsWorld& physics, double runSpeed, std::function<void()> onPush)
    : timers(timers),
      stick(globals.stick),
      run(globals.run),
      world(world),
      enemyGroup(enemyGroup),
      physics(physics),
      runSpeed(runSpeed),
      onPush(std::move(onPush)),
      // The world moves against the hero, so its least x is the hero's bound on the right.
      horizontal{&Vec2::x, world.scrollBounds().left, world.scrollBounds().right, globals.scroll.right,
                 globals.scroll.left},
      vertical{&Vec2::y, world.scrollBounds().top, world.scrollBounds().bottom, globals.scroll.down, globals.scroll.up},
      moveTimer(timers.every(1ms, [this] { moveAll(); }))
{}

void Scroll::moveAll()
{
    if (run.gameispaused)
        return;
    // Letting go of the stick stops the hero at once, with no slide.
    if (!stick.joystickActive) {
        velocity = {};
        return;
    }
    onPush();
    accelerate(horizontal, stick.playrSide == StickState::Side::left);
    accelerate(vertical, stick.playrSideY == StickState::SideY::up);

    // Accelerating has just changed the speeds, so an axis that already stands past its bound must
    // be stopped again before the step.
    stopAtBounds();
    world->position += velocity * pace;
    stopAtBounds();
    for (const auto& child : enemyGroup->children())
        child->position += velocity * pace;
    physics.moveOrigin(velocity * pace);
}

// The speed changes by 1 a tick, so with a runSpeed of 6 a full turn from 6 to -6 takes 12 ticks.
// The bound being left behind is opened for 100 ms. Otherwise stopAtBounds would zero the speed at
// every tick while the world is still past it, and the hero would stick there.
void Scroll::accelerate(const Axis& axis, bool towardsMost)
{
    double& speed = velocity.*axis.along;
    speed = std::clamp(speed + (towardsMost ? 1 : -1), -runSpeed, runSpeed);
    ScrollFlags::Bound& behind = towardsMost ? axis.atLeast : axis.atMost;
    if (behind.wasReached)
        behind.openUntil = timers.now() + boundOpenTime;
}

void Scroll::stopAtBounds()
{
    for (const Axis* axis : {&horizontal, &vertical}) {
        const double place = world->position.*axis->along;
        if (axis->least <= place && place <= axis->most)
            continue;
        ScrollFlags::Bound& passed = place < axis->least ? axis->atLeast : axis->atMost;
        if (timers.hasReached(passed.openUntil)) {
            velocity.*axis->along = 0;
            passed.wasReached = true;
        }
    }
}

}  // namespace game
