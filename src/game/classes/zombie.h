#pragma once

#include "engine/core/random.h"
#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/physics.h"
#include "game/data/bosses.h"
#include "game/data/enemy_types.h"

namespace game {

/// A pick-up. An enemy carries it about, and it stays on the ground when the enemy is gone.
class Drop : public engine::Image {
public:
    Drop(engine::Stage& stage, DropKind kind, Vec2 position);

    const DropKind kind;
};

/// An enemy of any kind, standing on its `position`. `EnemyFactory` makes them.
class Zombie : public engine::Sprite {
public:
    Zombie(engine::Stage& stage, std::shared_ptr<const engine::ImageSheet> sheet, EnemyKind kind,
           const Strength& strength, Vec2 feet, engine::PhysicsWorld& physics);

    /// Heads for the target, faces it and carries the drop along. Without a target it heads off at random.
    void move(std::optional<Vec2> target, engine::Random& random);
    /// Whether it has faded in far enough to hurt the hero and to draw fire.
    bool hasAppeared() const { return alpha >= 0.1; }
    /// A jolt against its heading, which lasts until the next `move`.
    void knockBack();

    const EnemyKind thetype;
    std::optional<Boss> whichboss;
    double hp;
    const double damage;
    const double xp;
    bool canMove = false;
    bool isKilled = false;
    Handle<Drop> weapon;  ///< the pick-up that it carries, if any
    engine::Body body;
    engine::Subscription firingTimer;
};

}  // namespace game
