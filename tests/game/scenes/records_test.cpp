/*
 * Checks that saved progress appears correctly on the screens for modes, achievements, bosses and
 * leaderboards. Each test stores values first and then walks from the menu to the screen, so that
 * the screen is built from them.
 */
#include "support/playthrough.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class Records : public support::Playthrough {
protected:
    std::vector<std::string> textsBehind(std::string_view menuButton)
    {
        launchToMenu();
        tap(menuButton);
        wait(2s);
        return textsOnScreen();
    }
};

TEST_F(Records, TheModesShowTheBestTimeAndTheChosenHerosLevel)
{
    given<Basics>("herochosen", "Gremo 1234");
    given<Levels>("Gremo", 17);
    // The time is in milliseconds: 36,123,999 is 10 hours, 2 minutes and 3.999 seconds, and the
    // fraction is cut off.
    given<Levels>("AllBT", 36'123'999);
    EXPECT_THAT(textsBehind("startgame"), IsSupersetOf({"Best Time: 10:02:03", "Level: 17"}));
}

TEST_F(Records, OnlyEarnedAchievementsAreBright)
{
    given<Achievements>("collect100diamonds", 1);
    textsBehind("achievescene");
    // Brightness and position belong to the parent node that holds the text.
    const engine::Node& earned = *textStarting("Collect 100 diamonds")->parent();
    const engine::Node& open = *textStarting("Collect 10 diamonds")->parent();
    EXPECT_EQ(earned.alpha, 1);
    EXPECT_EQ(open.alpha, 0.5);
    // The seventh heads the right column, and the sixth ends the left one.
    EXPECT_GT(earned.position.x, open.position.x);
    EXPECT_LT(earned.position.y, open.position.y);
}

TEST_F(Records, TheUltimateWarriorHasAHundredWinsOverEveryBoss)
{
    for (const BossInfo& boss : bosses)
        given<Achievements>(boss.counter, 100);
    given<Achievements>("extraachievement01", 1250);
    // These two values come after the loop so that they replace its 100. A single boss at 99 is
    // enough to withhold the title, however high another count is.
    given<Achievements>("extraachievement010", 99);
    EXPECT_THAT(textsBehind("bossscene"),
                IsSupersetOf({"Wins: 1250", "Wins: 99",
                              "Achieve 100 victories on every monster and become the ultimate warrior!"}));

    given<Achievements>("extraachievement010", 100);
    EXPECT_THAT(textsBehind("bossscene"), Contains("100 victories on every monster! You are the ultimate warrior!"));
    // The invitation has to give way to the praise, not stand beside it.
    EXPECT_EQ(textStarting("Achieve"), nullptr);
}

TEST_F(Records, EachLeaderboardButtonOpensItsOwnBoard)
{
    textsBehind("leaderscene");
    tap("gamesurvivalLDRB");
    EXPECT_THAT(textsOnScreen(), Contains(settings.leaderboards().at(0).title));
    // The first board is closed before the second button is tapped.
    tap("Close");
    tap("gamelevelsLDRB");
    EXPECT_THAT(textsOnScreen(), Contains(settings.leaderboards().at(1).title));
}

}  // namespace
}  // namespace game
