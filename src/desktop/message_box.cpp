#include "desktop/message_box.h"

#include "desktop/hush.h"

#include <SDL.h>

#include <string_view>

namespace desktop {
namespace {

bool isSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

/// As for the window: a display is named, and no driver that shows nothing, such as dummy, was asked for.
bool hasDisplay()
{
    const std::string_view driver = isSet(SDL_getenv("SDL_VIDEODRIVER")) ? SDL_getenv("SDL_VIDEODRIVER") : "";
    if (!driver.empty() && driver.find("x11") == std::string_view::npos &&
        driver.find("wayland") == std::string_view::npos)
        return false;
    return isSet(SDL_getenv("DISPLAY")) || isSet(SDL_getenv("WAYLAND_DISPLAY"));
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& text)
{
    if (!hasDisplay())
        return;
    // The text is already on stderr, and the box's own complaints would only cloud it.
    const Hush quiet;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
}

}  // namespace desktop
