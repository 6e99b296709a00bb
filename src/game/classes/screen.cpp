/*
 * Keeps the areas of the whole screen and of its safe part in step with the device. Each system
 * event leads to `update`, which reads the metrics afresh and then runs the callback, so the
 * callback sees the new values.
 */
#include "game/classes/screen.h"

namespace game {
namespace {

constexpr int firstImmersiveApiLevel = 19;

}  // namespace

ScreenArea ScreenArea::of(const engine::Rect& rect)
{
    return {.minX = rect.left,
            .maxX = rect.right,
            .minY = rect.top,
            .maxY = rect.bottom,
            .width = rect.size().x,
            .height = rect.size().y,
            .centerX = rect.centre().x,
            .centerY = rect.centre().y};
}

Screen::Screen(engine::Device& device, engine::Signal<engine::SystemEvent>& systemEvents)
    : device(device), systemListener(systemEvents.listen([this](auto event) { handleSystemEvent(event); }))
{
    // No callback can be set yet, so this first refresh leaves `callbackCalled` false.
    update();
}

void Screen::update()
{
    const engine::DisplayMetrics metrics = device.displayMetrics();
    // Assigns the base part alone and leaves the callback and the listener as they are.
    static_cast<ScreenArea&>(*this) = ScreenArea::of(metrics.screen);
    safe = ScreenArea::of(metrics.safeArea);
    diagonal = metrics.screen.size().length();
    if (callback) {
        callback();
        callbackCalled = true;
    }
}

void Screen::setCallback(std::function<void()> function)
{
    if (function)
        callback = std::move(function);
}

void Screen::handleSystemEvent(engine::SystemEvent event)
{
    if (event == engine::SystemEvent::resize) {
        update();
        return;
    }
    // The bar is hidden before the metrics are read again.
    device.hideStatusBar();
    update();
    // There is no level off Android, and then the system bars are left alone. Level 18 gets the
    // low profile, 19 the immersive mode.
    if (const std::optional<int> apiLevel = device.androidApiLevel())
        device.setSystemUi(*apiLevel >= firstImmersiveApiLevel ? engine::SystemUi::immersiveSticky
                                                               : engine::SystemUi::lowProfile);
}

}  // namespace game
