/*
 * Builds a normal and a pressed face in the same place and shows one of them at a time. A press
 * belongs to a single finger from its first touch until it lifts, slides off or is cancelled, and
 * `onRelease` runs only in the first case.
 */
#include "engine/display/button.h"

#include "engine/display/image.h"
#include "engine/display/shape.h"

namespace engine {
namespace {

constexpr double pressedBrightness = 0.78;

Paint darkened(Paint paint)
{
    // An outlined button has no fill to darken, so it gets a faint one.
    paint.fill = paint.fill.a == 0 ? paint.stroke.faded(1 - pressedBrightness)
                                   : Color{paint.fill.r * pressedBrightness, paint.fill.g * pressedBrightness,
                                           paint.fill.b * pressedBrightness, paint.fill.a};
    return paint;
}

}  // namespace

Button::Button(Stage& stage, std::string id, const ButtonLook& look, Vec2 position, std::function<void()> onRelease)
    : Group(stage, position), buttonId(std::move(id)), look(look), onRelease(std::move(onRelease))
{
    size = look.size;
    if (look.paint) {
        face = add<Shape>(box(), *look.paint);
        pressedFace = add<Shape>(box(), darkened(*look.paint));
    } else {
        face = add<Image>(look.image, size);
        auto& pressed = add<Image>(look.pressedImage.empty() ? look.image : look.pressedImage, size);
        if (look.pressedImage.empty())
            pressed.tint = {pressedBrightness, pressedBrightness, pressedBrightness};
        pressedFace = pressed;
    }
    if (!look.label.empty())
        label = add<Text>(look.label, look.labelStyle, look.labelOffset);
    // Both faces have just been added, so one must be hidden.
    showPressed(false);
    onTouch = [this](const Touch& touch) { handleTouch(touch); };
}

void Button::handleTouch(const Touch& touch)
{
    // A second finger that comes down during a press changes nothing.
    if (touch.phase == Touch::Phase::began && !pressingFinger) {
        pressingFinger = touch.finger;
        showPressed(true);
    }
    if (touch.phase == Touch::Phase::began || touch.finger != pressingFinger)
        return;

    // Brings the touch into the button's own units, in which `box()` is measured.
    const bool isOnButton = box().contains(toScreen().undo(touch.position));
    if (touch.phase == Touch::Phase::moved && isOnButton)
        return;
    // The press is over for good: a finger that slides back on no longer matches, and its later
    // touches are ignored. The state is settled before `onRelease` runs, since that may remove the
    // button.
    pressingFinger.reset();
    showPressed(false);
    if (touch.phase == Touch::Phase::ended && isOnButton && acceptsTouches() && onRelease)
        onRelease();
}

void Button::showPressed(bool pressed)
{
    face->isVisible = !pressed;
    pressedFace->isVisible = pressed;
    if (label && look.pressedLabelColor)
        label->setColor(pressed ? *look.pressedLabelColor : look.labelStyle.color);
}

}  // namespace engine
