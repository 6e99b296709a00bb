/*
 * Takes input from the on-screen stick or from keys, as settled at construction, and gives the
 * hero a walking or idle animation and a facing. `start` attaches a reader that runs every frame,
 * and `stop` detaches it. Key events merely update the set of held keys for that reader, except
 * for a dash, which acts at once and suspends the reader until it is over.
 */
#include "game/classes/controls.h"

namespace game {
namespace {

constexpr double dashImpulse = 0.125;
constexpr auto dashTime = 100ms;
constexpr auto dashRecovery = 500ms;

}  // namespace

Controls::Controls(engine::Runtime& runtime, Globals& globals, Player& player, engine::Group& layer)
    : runtime(runtime), state(globals.stick), player(player)
{
    if (globals.controlsType == ControlsType::touchControlsOff) {
        keyListener = runtime.keys.listen([this](const engine::KeyEvent& key) { onKey(key); });
        return;
    }
    stick = layer.add<AnalogStick>(StickProperties{
        .position = stickPlace(globals.edges), .thumbSize = 50, .borderSize = stickRadius, .snapBackSpeed = 0.15});
    stick->hide();
}

void Controls::start()
{
    if (player->isKilled)
        return;
    isWalking = false;
    // Also ends the push of a dash, as nothing else here takes that velocity away.
    player->body.setVelocity({});
    frameListener = runtime.enterFrame.listen([this] { stick ? readStick() : readKeys(); });
}

void Controls::showStick(bool shown)
{
    if (stick)
        shown ? stick->reveal() : stick->hide();
}

void Controls::readStick()
{
    // A released stick stays active until its thumb has sprung back to the centre.
    state.joystickActive = stick->getDistance() > 0;
    if (std::exchange(isWalking, state.joystickActive) != state.joystickActive)
        player->play(isWalking ? "walk" : "idle");
    if (!state.joystickActive)
        return;

    const int angle = stick->getAngle();
    // Straight up may read as 0 or 360, and both count as right and up. An angle of 200 is left
    // and down.
    const bool isLeft = 180 < angle && angle < 360;
    state.playrSide = isLeft ? StickState::Side::left : StickState::Side::right;
    state.playrSideY = 90 < angle && angle < 270 ? StickState::SideY::down : StickState::SideY::up;
    player->scale.x = isLeft ? -Player::drawnScale : Player::drawnScale;
}

void Controls::readKeys()
{
    const auto held = [&](KeyAction action) { return heldKeys.contains(action) ? 1.0 : 0.0; };
    // Opposite keys cancel out, so left and right together count as standing still.
    const Vec2 direction{held(KeyAction::right) - held(KeyAction::left), held(KeyAction::down) - held(KeyAction::up)};
    if (direction == Vec2{}) {
        // Keys let go during a dash find the hero not walking, since `start` begins afresh, so the next dash keeps
        // the same way.
        if (std::exchange(isWalking, false)) {
            player->play("idle");
            player->pause();
            lastDirection = {};
        }
        return;
    }
    if (!std::exchange(isWalking, true))
        player->play("walk");
    if (direction.x != 0)
        player->scale.x = direction.x;
    lastDirection = direction;
}

void Controls::onKey(const engine::KeyEvent& key)
{
    const std::optional<KeyAction> action = actionOfKey(key.name);
    if (!action)
        return;
    if (key.phase == engine::KeyEvent::Phase::up)
        heldKeys.erase(*action);
    else if (action != KeyAction::dash)
        heldKeys.insert(*action);
    else if (lastDirection != Vec2{} && player->canDash && player->body)
        dash();
}

void Controls::dash()
{
    stop();
    player->body.applyImpulse(lastDirection.direction() * dashImpulse);
    // Key events still arrive during the dash, so `start` resumes with whatever is held by then.
    dashEnd = runtime.timers.after(dashTime, [this] { start(); });
    // 600 ms in all, counted from the start of the dash.
    player->dash(dashTime + dashRecovery);
}

}  // namespace game
