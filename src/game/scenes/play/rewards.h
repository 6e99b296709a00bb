#pragma once

#include "game/modules/moduleachieve.h"
#include "game/scenes/play/hud.h"

#include <map>

namespace game {

/// Puts on disk, the moment it is earned, all that outlasts a visit: XP, diamonds, wins over bosses and achievements.
class Rewards {
public:
    Rewards(CipheredSave& saves, const Visit& visit, Hud& hud, AchievementBanner& banner)
        : saves(saves), visit(visit), hud(hud), banner(banner)
    {}

    /// Before the difficulty's multiplier.
    void addXp(double xp);
    void addDiamond();
    void addBossWin(Boss boss);
    /// Kills and pick-ups count towards achievements within one visit.
    void count(Feat feat);
    /// Deaths count across visits, since one holds at most two.
    void countDeath();

private:
    void awardAchievementAt(Feat feat, double count);

    CipheredSave& saves;
    const Visit& visit;
    Handle<Hud> hud;
    Handle<AchievementBanner> banner;
    std::map<Feat, int> visitCounters;
};

}  // namespace game
