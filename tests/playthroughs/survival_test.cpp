/*
 * Plays survival runs on the virtual clock and holds the time a hero lasts against the saved table
 * and the leaderboard scene. Tables are changed before a run begins, and saves and screens are
 * read once the hero is dead. The last test measures how enemy health grows instead.
 */
#include "playthroughs/play_test.h"

namespace game {
namespace {

class SurvivalMode : public PlayTest {
protected:
    /// Stands still until the hero dies, and returns how long that took.
    Millis lastOut()
    {
        const Millis start = now();
        waitUntil([&] { return player().isKilled; }, 10min);
        return now() - start;
    }

    // The tiny addend keeps a sum of steps that ends a hair short of a whole second from losing
    // it. 63,450 ms becomes 63,000.
    static double wholeSeconds(Millis time) { return std::floor(time.count() / 1000 + 1e-6) * 1000; }
};

TEST_F(SurvivalMode, TheBestTimeCountsBothLivesButNoPauseAndReachesTheLeaderboard)
{
    launchToMenu();
    enter(Mode::survival);
    tap("backtomenufromgame");
    wait(5s);
    tap("continuethegame");
    wait(5s);
    EXPECT_THAT(textsOnScreen(), testing::IsSupersetOf({"Survive!", "0:00:00"}));

    startRun();
    // The next tap spends one step on seeing its button at rest, which makes up the full three
    // seconds before the pause.
    wait(3s - engine::Steps(1));
    tap("backtomenufromgame");
    wait(10s);
    EXPECT_TRUE(shows("0:00:03"));
    tap("continuethegame");
    Millis played = 3s + lastOut();
    EXPECT_EQ(saved<Levels>().number("AllBT"), wholeSeconds(played));

    wait(30s);
    continueAfterAdvert();
    played += lastOut();
    EXPECT_EQ(saved<Levels>().number("AllBT"), wholeSeconds(played));

    relaunch();
    tap("leaderscene");
    tap("gamesurvivalLDRB");
    EXPECT_TRUE(shows(engine::clockText(played)));
}

TEST_F(SurvivalMode, AWorseTimeIsNeitherSavedNorSubmitted)
{
    // An hour, which no run here can beat, as `lastOut` waits ten minutes at most.
    given<Levels>("AllBT", 3'600'000);
    givenFragileHero();
    begin(Mode::survival);
    const std::string time = engine::clockText(lastOut());
    EXPECT_EQ(saved<Levels>().number("AllBT"), 3'600'000);
    wait(3s);
    leaveToMenu();
    tap("leaderscene");
    tap("gamesurvivalLDRB");
    EXPECT_FALSE(shows(time));
}

TEST_F(SurvivalMode, EnemiesGrowWithTheWavesAndStartAfreshAfterAContinue)
{
    given<Levels>("Velmo", 30);
    givenFragileHero();
    begin(Mode::survival);
    const auto growth = [](const Zombie& enemy) { return enemy.hp / typeOf(enemy.thetype).hp; };
    // Ten factors of 1.1 make about 2.594, just over this bound.
    EXPECT_GT(growth(singleOut([&](const Zombie&) { return wave().wavenumber > 10; })), 2.59);

    waitForGameOver();
    continueAfterAdvert();
    waitForEnemies(1);
    EXPECT_LE(growth(*enemies()[0]), 1.1 + 1e-9);
}

}  // namespace
}  // namespace game
