#pragma once

#include "engine/runtime.h"

namespace game {

/// The screen's present metrics. It refreshes them when the screen changes, and puts the system bars out of the way
/// whenever the app starts or resumes.
class Screen {
public:
    Screen(engine::Device& device, engine::Signal<engine::SystemEvent>& systemEvents);

    void update();
    /// It runs after each later refresh. An empty function leaves the present one in place.
    void setCallback(std::function<void()> function);

    engine::Rect area;
    engine::Rect safe;
    double diagonal = 0;

private:
    void handleSystemEvent(engine::SystemEvent event);

    engine::Device& device;
    std::function<void()> callback;
    engine::Subscription systemListener;
};

}  // namespace game
