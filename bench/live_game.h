#pragma once

#include "desktop/mixer.h"
#include "desktop/window.h"
#include "support/play_rig.h"

namespace bench {

using engine::Vec2;
using support::Mode;
using namespace std::chrono_literals;

/// A window of 1280 x 720 that draws with OpenGL and does not wait for the display, and the mixer.
struct Host {
    Host();

    desktop::Window window;
    desktop::Mixer mixer;
    SDL_Renderer* renderer;
};

/// The game, seen and heard through a host, at its menu. Its hero outlasts anything and kills with one shot.
class LiveGame : public support::PlayRig {
public:
    explicit LiveGame(Host& host);

    void draw();
    /// Enters the mode and starts a run.
    void begin(Mode mode);
    /// Dodges, shoots and collects, and draws one frame for each second. Returns how many enemies were killed.
    int playFor(engine::Millis time);
    /// Has the spawner bring this many enemies that cannot be killed, in place of those alive and of all later waves.
    /// Returns when they have closed in on the hero.
    void gatherCrowd(std::size_t count);
    /// Lays the enemies out evenly over the screen.
    void spreadCrowd();

private:
    Host& host;
};

}  // namespace bench
