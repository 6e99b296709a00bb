/*
 * Builds the list of pictures taken during and after a run. A shared wrapper prepares the hero,
 * launches and enters a mode, then calls a step function that plays on to the wanted moment. The
 * steps build on one another: pausing starts with looking around, and dying twice passes through
 * the first death and the granted continue.
 */
#include "gallery/shots.h"
#include "game/scenes/play/auto_fire.h"

namespace gallery {
namespace {

using support::Mode;
using support::PlayRig;
using namespace std::chrono_literals;

/// Enters the mode with a hero of this health, and then does what `play` says.
auto visiting(Mode mode, double health, void (*play)(PlayRig&))
{
    return [=](PlayRig& rig, game::Language language) {
        // Set before launch and before the mode is entered, so that the run starts with it; 1 is
        // used for the deaths, 20 for the long fight.
        rig.givenStat(game::Stat::maximumhp, health);
        rig.launchToMenu(language);
        rig.enter(mode);
        play(rig);
    };
}

void lookAround(PlayRig& rig)
{
    rig.startRun();
    rig.wait(6s);
}

/// A crowd gathers while the hero's bubbles do no harm, until there is a boss in it.
void fight(PlayRig& rig)
{
    const auto isCrowded = [&] {
        const engine::Rect middle = rig.runtime().stage.screen.grown(-130);
        int seen = 0;
        bool bossSeen = false;
        for (game::Zombie* enemy : rig.enemies()) {
            // Refilled at every check, and for enemies not yet counted too, so damage cannot add
            // up between checks.
            enemy->hp = 100;
            if (enemy->alpha == 1 && middle.contains(enemy->position)) {
                ++seen;
                bossSeen = bossSeen || enemy->whichboss;
            }
        }
        // Five fully opaque enemies inside the smaller rectangle are enough if one is a boss, but
        // a bullet must be on screen as well.
        return seen >= 5 && bossSeen && !rig.onScreen<game::Bullet>().empty();
    };
    rig.startRun();
    rig.playUntil(isCrowded, 5min);
}

void win(PlayRig& rig)
{
    rig.startRun();
    // Stops at the second playing of the sound; a count of 1 plays on.
    rig.playUntil([&] { return rig.audio.timesPlayed("levelclear") > 1; }, 5min);
    rig.wait(250ms);
}

void pause(PlayRig& rig)
{
    lookAround(rig);
    rig.tap("backtomenufromgame");
}

void die(PlayRig& rig)
{
    rig.startRun();
    rig.waitForGameOver();
}

void earnTheContinue(PlayRig& rig)
{
    die(rig);
    // Granted only once the game is over, which die() has waited for.
    rig.context().globals.offer.grant();
}

void dieTwice(PlayRig& rig)
{
    earnTheContinue(rig);
    rig.tap("watchedad");
    rig.waitForGameOver();
}

}  // namespace

std::vector<Shot> playShots()
{
    return {
        {"play-start", visiting(Mode::levels, 6, [](PlayRig&) {})},
        {"play-hint", visiting(Mode::survival, 6, lookAround)},
        {"play-fight", visiting(Mode::levels, 20, fight)},
        {"play-victory", visiting(Mode::levels, 6, win)},
        {"play-pause", visiting(Mode::survival, 6, pause)},
        {"play-gameover", visiting(Mode::survival, 1, die)},
        {"play-continue", visiting(Mode::survival, 1, earnTheContinue)},
        {"play-gameover-last", visiting(Mode::survival, 1, dieTwice)},
    };
}

}  // namespace gallery
