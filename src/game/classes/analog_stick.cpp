/*
 * Draws a ring and a thumb, and turns a finger's drag into an angle and a distance, from which the
 * thumb's place, `move` and `onShoot` all follow. After release the angle stays, while a timer
 * shrinks the distance to nothing unless a new touch stops it.
 */
#include "game/classes/analog_stick.h"

#include "engine/display/stage.h"

namespace game {
namespace {

constexpr auto returnTick = 33ms;
constexpr double restingDistance = 0.5;

}  // namespace

AnalogStick::AnalogStick(engine::Stage& stage, StickProperties given)
    : Group(stage, given.position), properties(std::move(given))
{
    size = addDisc(properties.borderSize, 0.2).size;
    thumb = addDisc(properties.thumbSize, 0.4);
    thumb->onTouch = [this](const engine::Touch& touch) { onDrag(touch); };
}

engine::Shape& AnalogStick::addDisc(double radius, double fillOpacity)
{
    return add<engine::Shape>(Rect{}.grown(radius), engine::Paint{.fill = properties.color.faded(fillOpacity),
                                                                  .cornerRadius = radius,
                                                                  .stroke = properties.color,
                                                                  .strokeWidth = 1});
}

void AnalogStick::move(engine::Node& object, double largestStep, bool rotate) const
{
    if (rotate)
        object.rotation = angle;
    object.position += heading() * largestStep * getPercent();
}

void AnalogStick::onDrag(const engine::Touch& touch)
{
    using Phase = engine::Touch::Phase;
    const Vec2 finger = toScreen().undo(touch.position);
    if (touch.phase == Phase::began) {
        returnTimer.cancel();
        // Without this offset the thumb's centre would jump to the finger at the first move.
        grabOffset = finger - thumb->position;
    } else if (grabOffset && touch.phase == Phase::moved) {
        const Vec2 drag = finger - *grabOffset;
        // With y pointing down, a drag to (0, -10) gives 180 - 180 = 0, one to (10, 0) gives 90
        // and one to (-10, 0) gives 270.
        angle = 180 - engine::toDegrees(std::atan2(drag.x, drag.y));
        placeThumb(std::min(drag.length(), properties.borderSize));
        if (properties.onShoot)
            properties.onShoot(angle, getPercent());
    } else if (grabOffset) {
        grabOffset.reset();
        returnTimer = stage.timers.every(returnTick, [this] { onRelease(); });
    }
}

void AnalogStick::onRelease()
{
    placeThumb(distance * properties.snapBackSpeed);
    // Shrinking by a share does not reach zero soon, so the rest is cut off: at a speed of 0.15,
    // 100 becomes 15, 2.25, then 0.34 and at once 0.
    if (distance < restingDistance) {
        placeThumb(0);
        returnTimer.cancel();
    }
}

void AnalogStick::placeThumb(double newDistance)
{
    distance = newDistance;
    thumb->position = heading() * distance;
}

}  // namespace game
