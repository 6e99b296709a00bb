#pragma once

#include "engine/core/timers.h"
#include "engine/host/games_service.h"
#include "game/data/cipheredsave.h"
#include "game/settings.h"

namespace game {

/// The game's side of the games service: sign-in, two leaderboards and two cloud snapshots. Nothing flows back from the
/// service, and the game plays the same without it.
class ModuleGpgs {
public:
    ModuleGpgs(engine::GamesService& gpgs, const Settings& settings, engine::Timers& timers, const CipheredSave& saves);

    /// Only its first call does anything.
    void initializeGpgs();

    /// The best SURVIVAL times.
    void showLeaderboard() { gpgs.showLeaderboard(settings.bestTimeLeaderboardId); }
    void submitHighscore(engine::Millis time) { gpgs.submitScore(settings.bestTimeLeaderboardId, time.count()); }

    /// The highest levels.
    void showLeaderboardhl() { gpgs.showLeaderboard(settings.highestLevelLeaderboardId); }
    void submitHighscoreln(double level) { gpgs.submitScore(settings.highestLevelLeaderboardId, level); }

private:
    void fillSnapshotIfEmpty(const std::string& name, const std::string& contents);

    engine::GamesService& gpgs;
    const Settings& settings;
    engine::Timers& timers;
    std::string powersAtStartUp;
    std::string levelsAtStartUp;
    bool gpgsone = false;  ///< the service has been asked to start
    engine::Subscription snapshotTimer;
};

}  // namespace game
