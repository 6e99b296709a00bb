#pragma once

#include "desktop/mixer.h"
#include "desktop/pacer.h"
#include "desktop/window.h"
#include "engine/runtime.h"

struct SDL_WindowEvent;

namespace desktop {

/// Runs the game in real time: hands it the input, steps it, draws it and sleeps. While the window is minimised, the
/// game's time and sound stand still.
class Loop {
public:
    Loop(engine::Runtime& runtime, Window& window, Mixer& mixer) : runtime(runtime), window(window), mixer(mixer) {}

    /// Returns when the window is closed, the game asks to exit, or SIGINT or SIGTERM arrives.
    void run();
    /// One round of `run`, this long after the last, without the sleep. Returns false when it is time to exit.
    bool turn(std::chrono::nanoseconds elapsed);

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setSuspended(bool suspended);

    engine::Runtime& runtime;
    Window& window;
    Mixer& mixer;
    Pacer pacer;
    bool isSuspended = false;
};

}  // namespace desktop
