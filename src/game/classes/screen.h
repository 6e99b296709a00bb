#pragma once

#include "engine/runtime.h"

namespace game {

/// Where a part of the screen lies on the canvas: its edges, its size and its middle.
struct ScreenArea {
    static ScreenArea of(const engine::Rect& rect);
    engine::Rect bounds() const { return {minX, minY, maxX, maxY}; }

    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    double width = 0;
    double height = 0;
    double centerX = 0;
    double centerY = 0;
};

/// The screen's present metrics. It refreshes them when the screen changes, and puts the system bars out of the way
/// whenever the app starts or resumes.
class Screen : public ScreenArea {
public:
    Screen(engine::Device& device, engine::Signal<engine::SystemEvent>& systemEvents);

    void update();
    /// It runs after each later refresh. An empty function leaves the present one in place.
    void setCallback(std::function<void()> function);

    ScreenArea safe;  ///< what no notch, rounded corner or system bar covers
    double diagonal = 0;
    bool callbackCalled = false;  ///< whether a refresh has run the callback yet

private:
    void handleSystemEvent(engine::SystemEvent event);

    engine::Device& device;
    std::function<void()> callback;
    engine::Subscription systemListener;
};

}  // namespace game
