/*
 * Opens the window and its renderer, and turns window points into places on the game's screen. The
 * constructor's order matters: video, window, renderer, and only then the size, from which the
 * launch metrics and the painter are made. Those metrics stay fixed, while the window's size is
 * asked for afresh at each conversion.
 */
#include "desktop/window.h"

#include "desktop/drawing/painter.h"
#include "desktop/drawing/viewport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace desktop {
namespace {

bool isSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

std::runtime_error sdlFailure(const std::string& what)
{
    // SDL keeps only its latest message, so call this before another SDL call can replace it.
    return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Subsystem startVideo()
{
    shareOneHeap();
    // Left to itself, SDL would settle for a driver that shows nothing.
    if (!isSet("SDL_VIDEODRIVER")) {
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
            throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        // SDL tries these from left to right, so Wayland is used only where X11 cannot be.
        const char* drivers = isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
        // An empty SDL_VIDEODRIVER counts as unset here, but SDL would still let it win over a
        // hint of lower priority.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return Subsystem(SDL_INIT_VIDEO);
}

}  // namespace

Window::Window(const WindowOptions& options) : video(startVideo())
{
    if (!video.isRunning())
        throw sdlFailure("the display cannot be opened");

    // Hidden at first, since SDL may replace the window to suit the renderer.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags));
    // Without a window no renderer is tried, so the one check below covers both failures.
    if (window)
        renderer.reset(SDL_CreateRenderer(window.get(), -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer)
        throw sdlFailure("the window cannot be opened");
    SDL_ShowWindow(window.get());
    // Or an input method would offer accents for a key that is held down.
    SDL_StopTextInput();

    // Measured rather than taken from the options, since a fullscreen window does not get the size
    // that was asked for.
    launchMetrics = engine::DisplayMetrics::letterbox(options.contentSize, size());
    painter = std::make_unique<Painter>(*renderer, launchMetrics.screen, options.resourceFolder);
}

engine::Vec2 Window::size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

engine::Vec2 Window::toContent(engine::Vec2 point) const
{
    // Uses the present size, so that the mouse still hits the right place after a resize.
    return fitInto(launchMetrics.screen, size()).undo(point);
}

void Window::present()
{
    SDL_RenderPresent(renderer.get());
}

void Window::saveScreenshot(const std::filesystem::path& png)
{
    int width = 0;
    int height = 0;
    // Counted in pixels, not in window points: a window 1280 points wide may have 2560 of them.
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    const Owned<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    // Each step runs only if the one before it worked, so a missing surface is never read. The
    // pitch is the surface's own, since its rows may be padded.
    if (!shot || SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), png.c_str()) != 0)
        throw sdlFailure(png.string() + " cannot be saved");
}

}  // namespace desktop
