/*
 * Weighs a frame of the game against the same ground and figures copied by plain SDL, as a ratio
 * of median times. A run with a crowd is set up first. In each round the crowd is laid out anew,
 * the game's loop takes a timed turn, and the bare loop notes what the game shows and then draws
 * it in a timed turn of its own. The noting, and the loading of textures that it brings about,
 * stays outside both timings.
 */
#include "desktop/drawing/viewport.h"
#include "desktop/loop.h"
#include "figures.h"
#include "game/scenes/play/world.h"
#include "live_game.h"
#include "measure.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <map>

namespace bench {
namespace {

/// Draws the game's ground and figures with SDL alone, from textures of its own, and leaves out the HUD, the stick and
/// every effect. It shares the game's window, since of two windows one would cover the other.
class BareLoop {
public:
    explicit BareLoop(Host& host) : host(host) {}

    /// Notes what the game shows now.
    void imitate(LiveGame& game)
    {
        const engine::Transform view = desktop::fitInto(game.runtime().stage.screen, host.window.size());
        // Both calls to at throw when there is nothing to find, so a run must be on and at least
        // one enemy alive.
        const engine::Group* world = game.all<game::World>().at(0);
        const engine::Group* enemyGroup = game.enemies().at(0)->parent();
        copies.clear();
        for (const engine::Node* node : game.onScreen<engine::Node>()) {
            if (node->parent() != world && node->parent() != enemyGroup && node != &game.player())
                continue;
            const engine::Rect box = view.enclose(node->boxOnScreen());
            const SDL_Rect target{static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.size().x),
                                  static_cast<int>(box.size().y)};
            // The target has no sign left to show that a figure is mirrored, so a negative scale
            // is carried as a flip.
            const SDL_RendererFlip flip = node->scale.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
            if (const auto* image = dynamic_cast<const engine::Image*>(node)) {
                copies.push_back({texture(image->file()), std::nullopt, target, flip});
            } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
                // A sprite counts its frames from 1 and the layout's list from 0: frame 1 reads
                // entry 0.
                const auto [x, y, w, h] = sprite->sheet().layout.frames.at(sprite->frame() - 1);
                copies.push_back({texture(sprite->sheet().file), SDL_Rect{x, y, w, h}, target, flip});
            }
        }
    }

    void turn()
    {
        SDL_PumpEvents();
        SDL_RenderClear(host.renderer);
        for (const auto& [texture, source, target, flip] : copies)
            SDL_RenderCopyEx(host.renderer, texture, source ? &*source : nullptr, &target, 0, nullptr, flip);
        SDL_RenderPresent(host.renderer);
    }

private:
    struct Copy {
        SDL_Texture* texture;
        std::optional<SDL_Rect> source;
        SDL_Rect target;
        SDL_RendererFlip flip;
    };

    /// In the format that is drawn fastest, and without blending for the ground.
    SDL_Texture* texture(const std::string& file)
    {
        // The first use of a file leaves an empty entry, which is filled below. Later uses find it
        // filled, so each picture is loaded once.
        desktop::Owned<SDL_Texture>& texture = textures[file];
        if (!texture) {
            desktop::Owned<SDL_Surface> picture(IMG_Load((desktop::resourceFolder() / file).c_str()));
            require(picture != nullptr, file + " can be loaded");
            // The argument is evaluated before reset frees the old surface, so the conversion
            // still reads a living one.
            picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            texture.reset(SDL_CreateTextureFromSurface(host.renderer, picture.get()));
            if (file.ends_with("/land.png"))
                SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        }
        return texture.get();
    }

    Host& host;
    std::map<std::string, desktop::Owned<SDL_Texture>> textures;
    std::vector<Copy> copies;
};

}  // namespace

Figures wholeFrame()
{
    Host host;
    LiveGame game(host);
    game.begin(Mode::survival);
    game.playFor(10s);
    game.gatherCrowd(100);

    desktop::Loop loop(game.runtime(), host.window, host.mixer);
    // Declared after the host, so that its textures are destroyed before the host is.
    BareLoop bare(host);
    std::vector<double> gameTimes;
    std::vector<double> bareTimes;
    // Turn about, so that whatever else the machine does slows both alike.
    for (int frame = 0; frame < 1200; ++frame) {
        game.spreadCrowd();
        // Rounded up to whole nanoseconds, so that the loop is never handed less than one full
        // step.
        gameTimes.push_back(
            millisOf([&] { loop.turn(std::chrono::ceil<std::chrono::nanoseconds>(engine::Steps(1))); }));
        bare.imitate(game);
        bareTimes.push_back(millisOf([&] { bare.turn(); }));
    }
    // A ratio depends less on the machine than milliseconds do: 2.0 ms against 1.6 ms gives 1.25,
    // which just meets the target.
    return {{"a frame with 100 enemies against bare SDL",
             median(gameTimes) / median(bareTimes),
             1.25,
             "times",
             {fmt::format("{:.2f} ms against {:.2f} ms", median(gameTimes), median(bareTimes))}}};
}

}  // namespace bench
