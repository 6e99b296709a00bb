#include "game/scenes/hint_hand.h"

#include "engine/display/stage.h"

namespace game {
namespace {

constexpr auto pulsePeriod = 2500ms;

}  // namespace

HintHand::HintHand(engine::Stage& stage, Vec2 position)
    : Image(stage, "assets/images/gestures/handgesture2.png", {100, 113}, position)
{}

void HintHand::startHandGesture(Millis delay)
{
    timer = stage.timers.after(delay, [this] {
        animate({.alpha = 1, .time = 2500ms});
        pulse();
        timer = stage.timers.every(pulsePeriod, [this] { pulse(); });
    });
}

void HintHand::pulse()
{
    scale = {1, 1};
    animate({.scale = 0.7, .time = 2000ms, .easing = engine::easing::easeIn});
}

}  // namespace game
