#include "playthroughs/play_test.h"

namespace game {
namespace {

using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class LevelsMode : public PlayTest {
protected:
    double savedLevel() { return saved<Levels>().level(Hero::velmo); }

    void completeLevel()
    {
        for (const double level = savedLevel(); savedLevel() == level;)
            killOne();
    }
};

TEST_F(LevelsMode, AWholeVisitByTouchAloneWithTheStatsOfANewHero)
{
    begin(Mode::levels);
    EXPECT_THAT(textsOnScreen(), IsSupersetOf({"Level: 1", "XP: 0", "0 / 10"}));

    ASSERT_TRUE(playUntil([&] { return shows("1 / 10"); }, 1min));
    const double xp = saved<Powers>().xp(Hero::velmo);
    EXPECT_THAT(xp, testing::AnyOf(11, 13, 56));
    EXPECT_TRUE(shows("XP: " + std::to_string(static_cast<int>(xp))));

    ASSERT_TRUE(playUntil([&] { return shows("VICTORY!"); }, 3min));
    EXPECT_THAT(textsOnScreen(), IsSupersetOf({"Level 1 has been completed!", "Now you are at level 2!", "Level: 2",
                                               "0 / 16", "Nice! You have defeated 10 enemies"}));
    EXPECT_EQ(savedLevel(), 2);
    EXPECT_EQ(saved<Achievements>().number("defeat10enemies"), 1);
    EXPECT_THAT(audio.channel(7).file, testing::HasSubstr("level completed"));

    ASSERT_TRUE(playUntil([&] { return shows("Level: 4"); }, 10min)) << "died at level " << savedLevel();
    double bossWins = 0;
    for (const BossInfo& boss : bosses)
        bossWins += saved<Achievements>().wins(boss.boss);
    EXPECT_GT(bossWins, 0);
    EXPECT_EQ(saved<Levels>().number("diamonds"), audio.timesPlayed("diamond"));
    EXPECT_GT(audio.timesPlayed("diamond"), 0);

    waitForGameOver();
    EXPECT_THAT(audio.channel(7).file, testing::HasSubstr("lose"));
    continueAfterAdvert();
    EXPECT_NEAR(healthBarWidth(), 43.2, 1e-9);
    EXPECT_FALSE(player().isKilled);

    waitForGameOver();
    EXPECT_THAT(reachableButtons(), UnorderedElementsAre("backtomenufromgame", "backtomenu"));
    tap("backtomenu");
    EXPECT_EQ(scene(), "scenes/menu");
}

TEST_F(LevelsMode, TheKillTargetDependsOnWhereTheVisitBeganAndOutlastsAContinue)
{
    given<Levels>("Velmo", 2);
    begin(Mode::levels);
    EXPECT_TRUE(shows("0 / 16"));
    completeLevel();
    killOne();
    getHurtBy(EnemyKind::tank);
    waitForGameOver();
    continueAfterAdvert();
    EXPECT_THAT(textsOnScreen(), IsSupersetOf({"Level: 3", "1 / 25"}));
    EXPECT_NEAR(singleOut(EnemyKind::normal).damage, 2 * 1.5 * 1.5 * 1.5, 1e-9);

    begin(Mode::levels);
    EXPECT_TRUE(shows("0 / 19"));
}

TEST_F(LevelsMode, TheVictoryLinesStayTogetherOnTheGroundAndGoAfterFiveSeconds)
{
    givenSturdyHero();
    begin(Mode::levels);
    pushStick({1, 1});
    completeLevel();
    const auto placeOf = [&](const char* line) { return textStarting(line)->toScreen().offset; };
    EXPECT_NEAR(placeOf("VICTORY!").x, 480, 1e-6);

    // Hard against the border, and then a step away from it.
    wait(2s);
    pushStick({-1, -1});
    wait(500ms);
    EXPECT_GT(placeOf("VICTORY!").x, 500);
    EXPECT_EQ(placeOf("Now you are").x, placeOf("VICTORY!").x);
    releaseStick();
    wait(2400ms);
    EXPECT_TRUE(shows("VICTORY!"));
    wait(100ms);
    EXPECT_FALSE(shows("VICTORY!"));
}

TEST_F(LevelsMode, ALevelIsSubmittedOnlyWhenNoHeroHasAHigherOne)
{
    const auto board = [&] {
        leaveToMenu();
        tap("leaderscene");
        tap("gamelevelsLDRB");
        return textsOnScreen();
    };
    given<Levels>("Olvin", 3);
    begin(Mode::levels);
    completeLevel();
    EXPECT_THAT(board(), testing::Not(testing::Contains("2")));
    begin(Mode::levels);
    completeLevel();
    EXPECT_THAT(board(), testing::Contains("3"));
}

TEST_F(LevelsMode, WavesComeSoonerEveryTenLevels)
{
    for (const auto& [level, pause] :
         {std::pair{10, 6000}, {11, 5500}, {21, 5000}, {40, 4500}, {41, 4000}, {99, 4000}}) {
        given<Levels>("Velmo", level);
        begin(Mode::levels);
        waitUntil([&] { return wave().zombieswavenumber == 0; }, 10s);
        const Millis end = now();
        for (Zombie* enemy : enemies())
            enemy->remove();
        waitForEnemies(1);
        EXPECT_NEAR((now() - end).count(), pause + 100, 1) << "level " << level;
    }
}

TEST_F(LevelsMode, AKillAtAnAbsurdLevelIsSavedInFull)
{
    given<Levels>("Velmo", 5000);
    begin(Mode::levels);
    Zombie& orc = singleOut(EnemyKind::normal);
    const double xp = orc.xp;
    orc.hp = 1;
    shoot(orc);
    EXPECT_GT(xp, 1e100);
    EXPECT_EQ(saved<Powers>().number("VelmoXP"), xp);
}

}  // namespace
}  // namespace game
