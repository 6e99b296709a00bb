/*
 * Gives an enemy its body, its size on screen and its movement. `move` sets the body's velocity
 * afresh at each call, which is also what ends a knock-back, and it drags the drop along by hand
 * because the drop has a body of its own.
 */
#include "game/classes/zombie.h"

#include "game/classes/collision_filters.h"

namespace game {
namespace {

constexpr Vec2 dropSize{40, 40};
constexpr std::array dropFiles{"assets/images/heart.png", "assets/images/diamond.png", "assets/images/xp.png"};
constexpr double dropHeightShare = 0.35;

constexpr double enemyScale = 0.65;
constexpr double bossScale = 0.45;
constexpr double knockBackImpulse = 100;

// Coordinates are relative to the middle of the frame's share. For a share of 100 by 100 an
// ordinary enemy gets a box from -25 to 25 across and from -5 to 45 down, and a boss a narrower
// one.
Rect bodyBox(const EnemyType& type, Vec2 frame)
{
    const Vec2 shared = frame * type.bodyShare;
    if (type.kind == EnemyKind::boss)
        return {-0.1 * shared.x, frame.y / 8 - shared.y / 4000, 0.1 * shared.x, 0.49 * shared.y};
    return {-0.25 * shared.x, -0.05 * shared.y, 0.25 * shared.x, 0.45 * shared.y};
}

}  // namespace

// The kind's number picks the file, so `dropFiles` must keep the order of `DropKind`.
Drop::Drop(engine::Stage& stage, DropKind kind, Vec2 position)
    : Image(stage, dropFiles.at(static_cast<std::size_t>(kind)), dropSize, position), kind(kind)
{}

Zombie::Zombie(engine::Stage& stage, std::shared_ptr<const engine::ImageSheet> sheet, EnemyKind kind,
               const Strength& strength, Vec2 feet, engine::PhysicsWorld& physics)
    : Sprite(stage, std::move(sheet), feet),
      thetype(kind),
      hp(strength.hp),
      damage(strength.damage),
      xp(strength.xp),
      body(physics.addBody(*this, {engine::standingOnAnchor(bodyBox(typeOf(kind), size)), enemyFilter}))
{
    // The body was made before the scale is set, so its box comes from the unscaled frame.
    anchor.y = 1;
    scale = Vec2{1, 1} * (kind == EnemyKind::boss ? bossScale : enemyScale);
}

void Zombie::move(std::optional<Vec2> target, engine::Random& random)
{
    if (isKilled || !canMove) {
        // Without this the body would keep the velocity of an earlier call.
        body.setVelocity({});
        return;
    }
    const auto wander = [&] { return static_cast<double>(random.between(-10, 10)); };
    const Vec2 way = target ? *target - position : Vec2{wander(), wander()};

    // A boss gets the same width as the others here. Its sheet is drawn narrow to allow for that.
    scale.x = way.x < 0 ? -enemyScale : enemyScale;
    // With a height of 200 the drop hangs 70 above the feet.
    if (weapon)
        weapon->position = position - Vec2{0, dropHeightShare * size.y};
    body.setVelocity(way.direction() * typeOf(thetype).speed);
}

void Zombie::knockBack()
{
    body.applyImpulse(-body.velocity().direction() * knockBackImpulse);
}

}  // namespace game
