#pragma once

#include "engine/core/geometry.h"

#include <chrono>
#include <future>
#include <optional>
#include <string>

namespace engine {

/// How the game's canvas lies on the screen, in content units.
struct DisplayMetrics {
    Vec2 contentSize;
    Rect screen;    ///< all that is visible: the canvas, and more of it along one axis
    Rect safeArea;  ///< the part of the screen that no notch or system bar covers

    /// The canvas scaled evenly until it just fits a screen of this shape, and centred on it.
    static DisplayMetrics letterbox(Vec2 contentSize, Vec2 screenPixels)
    {
        const double unitsPerPixel = std::max(contentSize.x / screenPixels.x, contentSize.y / screenPixels.y);
        const Rect screen = Rect::around(contentSize / 2, screenPixels * unitsPerPixel);
        return {contentSize, screen, screen};
    }
};

struct Locale {
    std::string language;  ///< such as "el"
    std::string country;   ///< such as "GR"
};

enum class SystemUi { lowProfile, immersiveSticky };

/// The machine that the game runs on, as a host provides it.
class Device {
public:
    virtual ~Device() = default;

    virtual DisplayMetrics displayMetrics() const = 0;
    virtual Locale locale() const = 0;
    virtual std::chrono::system_clock::time_point calendarTime() const = 0;
    /// Nothing on any other platform.
    virtual std::optional<int> androidApiLevel() const = 0;

    /// Lets the screen dim and lock while the game is open.
    virtual void allowIdleTimer() = 0;
    virtual void hideStatusBar() = 0;
    virtual void setSystemUi(SystemUi mode) = 0;

    virtual void requestExit() = 0;
    virtual void openUrl(const std::string& address) = 0;
    /// Tries a TCP connection without blocking. The answer is ready within `timeout`, the name lookup included.
    virtual std::future<bool> probe(const std::string& host, int port, std::chrono::milliseconds timeout) = 0;
};

}  // namespace engine
