#include "game/classes/screen.h"

namespace game {
namespace {

constexpr int firstImmersiveApiLevel = 19;

}  // namespace

Screen::Screen(engine::Device& device, engine::Signal<engine::SystemEvent>& systemEvents)
    : device(device), systemListener(systemEvents.listen([this](auto event) { handleSystemEvent(event); }))
{
    update();
}

void Screen::update()
{
    const engine::DisplayMetrics metrics = device.displayMetrics();
    area = metrics.screen;
    safe = metrics.safeArea;
    diagonal = area.size().length();
    if (callback)
        callback();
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
    device.hideStatusBar();
    update();
    if (const std::optional<int> apiLevel = device.androidApiLevel())
        device.setSystemUi(*apiLevel >= firstImmersiveApiLevel ? engine::SystemUi::immersiveSticky
                                                               : engine::SystemUi::lowProfile);
}

}  // namespace game
