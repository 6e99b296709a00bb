#pragma once

#include "desktop/sdl.h"
#include "engine/host/device.h"
#include "engine/host/graphics.h"

#include <filesystem>

namespace desktop {

struct WindowOptions {
    std::string title;
    engine::Vec2 contentSize;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::filesystem::path resourceFolder;
    bool vsync = true;  ///< whether `present` waits for the display
};

/// The window that the game is drawn in. Its shape at launch is the shape of the game's screen for good: resizing it
/// only scales the picture. The textures that it loads must not outlive it.
class Window {
public:
    /// Throws `std::runtime_error` without a display, unless SDL_VIDEODRIVER names a driver that needs none.
    explicit Window(const WindowOptions& options);

    engine::Graphics& graphics() { return *painter; }
    engine::DisplayMetrics metrics() const { return launchMetrics; }

    /// In the points that the mouse is measured in, which on a dense display are larger than pixels.
    engine::Vec2 size() const;
    engine::Vec2 toContent(engine::Vec2 point) const;

    /// Shows what has been drawn.
    void present();
    /// Saves what has been drawn, and so comes before `present`. Throws `std::runtime_error` if it cannot.
    void saveScreenshot(const std::filesystem::path& png);

private:
    Subsystem video;
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
    engine::DisplayMetrics launchMetrics;
    std::unique_ptr<engine::Graphics> painter;
};

}  // namespace desktop
