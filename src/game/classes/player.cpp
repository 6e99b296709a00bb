/*
 * Carries one hero through many runs: `revive` puts it back home and ready, `kill` marks it dead,
 * and `dash` bars the next dash until a timer allows it again.
 */
#include "game/classes/player.h"

#include "engine/display/stage.h"
#include "game/classes/collision_filters.h"
#include "game/classes/hero_sheet.h"

namespace game {
namespace {

constexpr Rect playerShape = engine::standingOnAnchor({.left = -15, .top = -0.1, .right = 25, .bottom = 85});

}  // namespace

Player::Player(engine::Stage& stage, Hero hero, Vec2 feet)
    : Sprite(stage, loadHeroSheet(stage.graphics, hero), feet), home(feet)
{
    // Puts the anchor at the bottom edge, so that `position` means the feet.
    anchor.y = 1;
    scale = {drawnScale, drawnScale};
}

void Player::revive(engine::PhysicsWorld& physics)
{
    position = home;
    if (!body)
        body = physics.addBody(*this, {.shape = playerShape, .filter = playerFilter, .isSensor = false});
    isKilled = false;
    canDash = true;
    play("idle");
}

void Player::kill()
{
    isKilled = true;
    // A cool-down still running would otherwise allow a dash while the hero is dead.
    dashTimer.cancel();
}

void Player::dash(Millis coolDown)
{
    canDash = false;
    dashTimer = stage.timers.after(coolDown, [this] { canDash = true; });
}

}  // namespace game
