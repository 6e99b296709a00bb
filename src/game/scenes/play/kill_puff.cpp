/*
 * Throws sixteen half-transparent green clouds and one line of text out from a point in the enemy
 * layer. The physics world moves the pieces, while an animation on each one shrinks, fades and
 * finally removes it, so the caller keeps nothing.
 */
#include "game/scenes/play/kill_puff.h"

namespace game {
namespace {

constexpr int cloudCount = 16;
constexpr int topSpeed = 350;

void launch(engine::PhysicsWorld& physics, engine::Node& piece, Vec2 velocity)
{
    // A body that touches nothing, so that the piece stands still in a pause like everything else.
    physics.addBody(piece, {.shape = engine::BodyDefinition::Circle{1}}).setVelocity(velocity);
    // A piece flies unchanged for 500 ms, then shrinks and fades for another 500, so it is gone a
    // second after launch.
    piece.animate({.alpha = 0, .scale = 0, .time = 500ms, .delay = 500ms, .onComplete = [&piece] { piece.remove(); }});
}

}  // namespace

void spawnKillPuff(const Battlefield& field, Vec2 place, const Visit& visit, engine::Random& random)
{
    const auto between = [&](int low, int high) -> double { return random.between(low, high); };
    for (int i = 0; i < cloudCount; ++i) {
        auto& cloud = field.group.add<engine::Image>("assets/images/cloud.png", Vec2{1, 1} * between(10, 25), place);
        cloud.tint = {0, 1, 0};
        cloud.alpha = 0.5;
        launch(field.physics, cloud, {between(-topSpeed, topSpeed), between(-topSpeed, topSpeed)});
    }
    auto& cheer = field.group.add<engine::Text>(random.oneOf(visit.langTexts.zombietext), visit.textStyle(12), place);
    launch(field.physics, cheer, {0, -between(150, topSpeed)});
}

}  // namespace game
