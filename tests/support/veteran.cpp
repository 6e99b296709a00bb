/*
 * Builds the save in four steps, each of which hands the rig a callback that fills one kind of
 * table.
 */
#include "support/veteran.h"

namespace support {

using namespace game;

void givenVeteran(Rig& rig)
{
    // Being constexpr, it can be read inside the lambdas without a capture.
    constexpr Hero hero = Hero::gremo;
    rig.given<Basics>([](Basics& basics) {
        basics.setChosenHero(hero);
        basics.setDifficulty(Difficulty::normal);
    });
    rig.given<Levels>([](Levels& levels) {
        levels.setBestTime(10h + 48min + 36s);
        levels.set(Levels::levelKey(hero), 1250);
    });
    rig.given<Powers>([](Powers& powers) {
        powers.addXp(hero, 8'888'888);
        for (const Stat stat : stats) {
            // Halfway from the initial value to the limit, plus a tenth: 10 and 20 would give
            // 15.1.
            powers.set(Powers::statKey(hero, stat), (infoOf(stat).initial + limitOf(stat)) / 2 + 0.1);
            powers.set(Powers::levelKey(hero, stat), stat == Stat::attackrange ? 2000 : 25);
        }
    });
    rig.given<Achievements>([](Achievements& table) {
        for (const AchievementInfo& achievement : achievements)
            if (achievement.threshold <= 10)
                table.earn(achievement);
        for (const BossInfo& boss : bosses)
            table.set(boss.counter, 1250);
    });
}

}  // namespace support
