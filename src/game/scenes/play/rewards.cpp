/*
 * Turns events of the play into changes of the saved tables. XP and deaths go on with the table
 * that the update returns, so the HUD and the achievements follow the saved figures, while other
 * feats are counted in memory.
 */
#include "game/scenes/play/rewards.h"

namespace game {

void Rewards::addXp(double xp)
{
    const auto powers =
        saves.update<Powers>([&](Powers& table) { table.addXp(visit.hero, xp * visit.multipliers.xp); });
    hud->showXpGain(powers.xp(visit.hero));
}

void Rewards::addDiamond()
{
    saves.update<Levels>(&Levels::addDiamond);
}

void Rewards::addBossWin(Boss boss)
{
    saves.update<Achievements>([&](Achievements& table) { table.addWin(boss); });
}

void Rewards::count(Feat feat)
{
    awardAchievementAt(feat, ++visitCounters[feat]);
}

void Rewards::countDeath()
{
    awardAchievementAt(Feat::deaths, saves.update<Achievements>(&Achievements::addDeath).deaths());
}

void Rewards::awardAchievementAt(Feat feat, double count)
{
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const AchievementInfo& achievement = achievements[i];
        // The test is for equality, so a threshold of 10 is met by the tenth kill and not by the
        // eleventh. The saved mark stops a second award when a later visit reaches 10 again.
        if (achievement.feat != feat || achievement.threshold != count ||
            saves.read<Achievements>().isEarned(achievement))
            continue;
        saves.update<Achievements>([&](Achievements& table) { table.earn(achievement); });
        // The scene removes the banner as it hides, but the award is already saved by then.
        if (banner)
            banner->checkachieve(i);
    }
}

}  // namespace game
