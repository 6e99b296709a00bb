#pragma once

#include "game/classes/player.h"
#include "game/classes/zombie.h"
#include "support/rig.h"

namespace support {

enum class Mode { levels, survival };

/// A rig that also knows its way round the play scenes.
class PlayRig : public Rig {
public:
    /// Changes a stat of the first hero. It counts from the next visit.
    void givenStat(game::Stat stat, double value);
    /// The first hero never fires, and dies of the first thing that touches him.
    void givenFragileHero();
    /// The first hero outlasts any test.
    void givenSturdyHero() { givenStat(game::Stat::maximumhp, 1e6); }

    /// From the menu to the black start screen, closing an interstitial on the way.
    void enter(Mode mode);
    void startRun() { tapAt(runtime().stage.screen.centre()); }
    /// Stands still until the hero has died and the game-over buttons are up.
    void waitForGameOver();
    /// Sits through the in-house advert and takes the continue.
    void continueAfterAdvert();
    /// By way of the pause, if a run is on.
    void leaveToMenu();

    /// Takes hold of the stick if need be, and pushes it this way.
    void pushStick(Vec2 direction);
    void releaseStick();
    /// One step of a player who keeps enemies at the tip of his range, sidesteps fireballs and fetches drops.
    void playSkilfully();
    /// Plays so until the condition holds. Returns false if the hero dies or the time runs out first.
    bool playUntil(const std::function<bool()>& condition, Millis limit);

    game::Player& player() { return *all<game::Player>().at(0); }
    /// Those of the waves, seen or not, but never the dummy.
    std::vector<game::Zombie*> enemies();
    /// How far the hero has walked from where the visit began.
    Vec2 heroTravel();

private:
    Vec2 stickCentre();

    bool holdsStick = false;
};

}  // namespace support
