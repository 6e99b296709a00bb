/*
 * Sets up a window, a mixer and a game that runs through them, and drives that game for the
 * measurements. The constructor leaves the game drawn at its menu. The benchmarks that play call
 * begin first, then playFor to let time and waves pass, or gatherCrowd to swap the living enemies
 * for a fixed number of lasting ones. All of these change the one runtime and context that the
 * game holds, so what an earlier call did carries over to the next.
 */
#include "live_game.h"

#include "game/config.h"
#include "measure.h"

#include <SDL.h>

#include <algorithm>

namespace bench {

// The renderer is looked up through the window whose OpenGL context is current, so the window has
// to be built, and therefore declared, before it.
Host::Host()
    : window({.title = "Benchmark",
              .contentSize = game::contentSize,
              .resourceFolder = desktop::resourceFolder(),
              .vsync = false}),
      mixer(desktop::resourceFolder()),
      renderer(SDL_GetRenderer(SDL_GL_GetCurrentWindow()))
{
    require(renderer != nullptr, "the window draws with OpenGL");
    require(SDL_WasInit(SDL_INIT_AUDIO) != 0, "there is an audio driver");
}

LiveGame::LiveGame(Host& host) : host(host)
{
    graphics = &host.window.graphics();
    speakers = &host.mixer;
    givenSturdyHero();
    givenStat(game::Stat::damagepower, 1e6);
    launchToMenu();
    draw();
}

void LiveGame::draw()
{
    SDL_PumpEvents();
    runtime().stage.draw();
    host.window.present();
}

void LiveGame::begin(Mode mode)
{
    enter(mode);
    startRun();
}

int LiveGame::playFor(engine::Millis time)
{
    // Enemies grow by a tenth with every wave, and within a quarter of an hour would outgrow any stats.
    constexpr double lastWaveOfGrowth = 50;
    double& wavenumber = context().globals.wave.wavenumber;
    int kills = 0;
    // Time passes in whole seconds, so 1.5 s plays for two and zero plays none.
    for (engine::Millis played{}; played < time; played += 1s) {
        wavenumber = std::min(wavenumber, lastWaveOfGrowth);
        for (engine::Steps steps{}; steps < 1s; ++steps) {
            // A handle to an enemy that has gone gives null after the step, and each null counts
            // as a kill.
            std::vector<engine::Handle<game::Zombie>> before;
            for (game::Zombie* enemy : enemies())
                before.emplace_back(*enemy);
            playSkilfully();
            kills += static_cast<int>(std::ranges::count(before, nullptr, &engine::Handle<game::Zombie>::get));
        }
        draw();
    }
    releaseStick();
    require(!player().isKilled, "the hero lasts");
    return kills;
}

void LiveGame::gatherCrowd(std::size_t count)
{
    game::WaveState& wave = context().globals.wave;
    for (game::Zombie* enemy : enemies()) {
        enemy->weapon.remove();
        enemy->remove();
    }

    // One long wave. Cut off while it still owes enemies, it is not followed by another.
    const auto isComplete = [&] {
        // This test also does the work. Each call starts the wave afresh so that it cannot run
        // out, puts its number back to 0 so that enemies are as weak after an hour as after a
        // minute, and makes the newly arrived ones undying.
        wave.begin(game::WaveKind::four);
        wave.wavenumber = 0;
        runtime().random.seed(enemies().size());  // so that every crowd is of the same kinds, in the same places
        for (game::Zombie* enemy : enemies())
            enemy->hp = std::numeric_limits<double>::infinity();
        return enemies().size() == count;
    };
    require(waitUntil(isComplete, 1min), "the spawner brings a crowd");
    wave.zombieswavenumber = 0;
    spreadCrowd();
    wait(30s);
    require(enemies().size() == count && !player().isKilled, "the hero and the crowd last");
}

void LiveGame::spreadCrowd()
{
    const engine::Rect area = runtime().stage.screen.grown(-80);
    const std::vector<game::Zombie*> crowd = enemies();
    // The smallest square grid that holds them all. Ten enemies give a side of 4, and the last, at
    // index 9, gets cell (1.5, 3). With no enemies the side is 0, but the loop that divides by it
    // is not entered.
    const auto side = static_cast<std::size_t>(std::ceil(std::sqrt(crowd.size())));
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const Vec2 cell{static_cast<double>(i % side) + 0.5, static_cast<double>(i / side) + 1};
        crowd[i]->position = area.topLeft() + area.size() * cell / static_cast<double>(side);
    }
}

}  // namespace bench
