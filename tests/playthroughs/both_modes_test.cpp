#include "engine/display/shape.h"
#include "playthroughs/play_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* pause = "backtomenufromgame";
constexpr const char* resume = "continuethegame";

class BothModes : public PlayTest, public testing::WithParamInterface<Mode> {
protected:
    void begin() { PlayTest::begin(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Play, BothModes, testing::Values(Mode::levels, Mode::survival),
                         [](const auto& info) { return info.param == Mode::levels ? "Levels" : "Survival"; });

TEST_P(BothModes, ATouchStartsTheRunAndWavesFollowOnTime)
{
    givenFragileHero();
    givenSturdyHero();
    launchToMenu();
    enter(GetParam());
    wait(10s);
    EXPECT_TRUE(shows("Touch anywhere to start!"));
    EXPECT_THAT(enemies(), IsEmpty());

    startRun();
    const Millis start = now();
    EXPECT_FALSE(shows("Touch anywhere to start!"));
    EXPECT_THAT(audio.channel(7).file, testing::HasSubstr("velmo/english/velmo game starts"));
    waitForEnemies(1);
    EXPECT_THAT(now() - start, testing::AllOf(testing::Ge(5050ms), testing::Le(5750ms)));

    const Millis first = now();
    waitUntil([&] { return wave().zombieswavenumber == 0; }, 1s);
    const Millis last = now();
    const std::size_t size = enemies().size();
    EXPECT_THAT(size, testing::AnyOf(3, 4));
    EXPECT_NEAR((last - first).count(), 100.0 * static_cast<double>(size - 1), 0.01);
    waitForEnemies(size + 1);
    EXPECT_NEAR((now() - last).count(), GetParam() == Mode::levels ? 6100 : 5100, 1);
}

TEST_P(BothModes, TheHeroWalksDiagonallyUpToTheBorderAndAwayFromIt)
{
    givenSturdyHero();
    begin();
    pushStick({1, 0});
    wait(500ms);
    const Vec2 before = heroTravel();
    wait(1s);
    EXPECT_NEAR((heroTravel() - before - Vec2{200, -200}).length(), 0, 0.01);
    EXPECT_EQ(textStarting("<- Move with the stick!"), nullptr);

    for (const auto& [push, corner] : {std::pair{Vec2{1, -1}, Vec2{925, -455}}, {{-1, 1}, {-875, 345}}}) {
        pushStick(push);
        wait(15s);
        EXPECT_NEAR(heroTravel().x, corner.x, 3.4);
        EXPECT_NEAR(heroTravel().y, corner.y, 3.4);
        EXPECT_NEAR(context().globals.limits.topLimit, 728 - heroTravel().y, 0.01);
        EXPECT_NEAR(context().globals.limits.rightLimit, 1495 - heroTravel().x, 0.01);
    }
}

TEST_P(BothModes, AnUpgradeBoughtOnThePowersScreenCountsInTheNextRun)
{
    given<Powers>("VelmoXP", 150);
    launchToMenu();
    tap("powersscene");
    tap("runspeed");
    relaunch();
    enter(GetParam());
    startRun();
    pushStick({-1, 1});
    wait(250ms);
    const double before = heroTravel().x;
    wait(1s);
    EXPECT_NEAR(heroTravel().x - before, -202, 0.01);
}

TEST_P(BothModes, TheHeroFiresFiveTimesASecondAtWhatIsInRangeAndKnocksItBack)
{
    givenSturdyHero();
    begin();
    Zombie& orc = singleOut(EnemyKind::normal);
    orc.hp = 1000;
    orc.canMove = false;
    const auto hitsInASecondAt = [&](double distance) {
        const int before = audio.timesPlayed("throw");
        waitUntil([&] { return orc.position = player().position + Vec2{distance, 0}, false; }, 1s);
        return audio.timesPlayed("throw") - before;
    };
    EXPECT_EQ(hitsInASecondAt(201), 0);
    hitsInASecondAt(200);
    EXPECT_EQ(hitsInASecondAt(200), 5);

    orc.canMove = true;
    double before = 0;
    const double hp = orc.hp;
    waitUntil([&] { return orc.hp < hp || (before = orc.position.x, false); }, 1s);
    EXPECT_NEAR(orc.position.x - before, 8.5, 0.5);
}

TEST_P(BothModes, DifficultySetsTheDamageAndTheXp)
{
    const bool isLevels = GetParam() == Mode::levels;
    for (const auto& [difficulty, xpFactor, damage] :
         {std::tuple{0, 1, isLevels ? 2 : 1}, {1, 2, isLevels ? 1 : 2}, {7, 1, 1}}) {
        SCOPED_TRACE(difficulty);
        given<Basics>("difficulty", difficulty);
        given<Powers>("VelmoXP", 0);
        begin();
        Zombie& skull = singleOut(EnemyKind::fast);
        const double xp = skull.xp;
        skull.position = player().position + Vec2{190, 0};
        waitUntil([&] { return !all<Bullet>().empty(); }, 1s);
        EXPECT_EQ(all<Bullet>().at(0)->damage, damage);
        shoot(skull);
        EXPECT_EQ(saved<Powers>().number("VelmoXP"), xp * xpFactor);
        pickUp(DropKind::xp);
        EXPECT_EQ(saved<Powers>().number("VelmoXP"), (xp + 1) * xpFactor);
    }
}

TEST_P(BothModes, HeartsHealOnlyTheHurtAndTheTenthPickUpEarnsItsBannerOnce)
{
    begin();
    pickUp(DropKind::heart);
    EXPECT_EQ(audio.timesPlayed("heartbeat"), 0);
    const double damage = singleOut(EnemyKind::normal).damage;
    getHurtBy(EnemyKind::normal);
    EXPECT_NEAR(healthBarWidth(), 7.2 * (6 - damage), 0.01);
    pickUp(DropKind::heart);
    EXPECT_NEAR(healthBarWidth(), 7.2 * (7 - damage), 0.01);

    for (const int visit : {1, 2}) {
        // By the sound, since now and then an enemy appears with a diamond right under the hero.
        while (audio.timesPlayed("diamond") < 10) {
            EXPECT_EQ(saved<Achievements>().number("collect10diamonds"), visit - 1);
            pickUp(DropKind::diamond);
            EXPECT_EQ(saved<Levels>().number("diamonds"), 10 * (visit - 1) + audio.timesPlayed("diamond"));
        }
        EXPECT_EQ(shows("Nice! You have collected 10 diamonds"), visit == 1);
        wait(2s);
        EXPECT_EQ(textStarting("Nice! You have"), nullptr);
        begin();
    }
}

TEST_P(BothModes, EveryHitFlashesInFullEvenRightAfterAnother)
{
    givenSturdyHero();
    begin();
    Zombie& orc = singleOut(EnemyKind::normal);
    const std::vector<engine::Shape*> shapes = all<engine::Shape>();
    const engine::Shape& flash = **std::ranges::find_if(shapes, [](const engine::Shape* shape) {
        return shape->paint.fill == engine::Color{0.9, 0, 0};
    });
    for (int hit = 0; hit < 2; ++hit) {
        orc.position = player().position;
        runtime().step();
        orc.position.x += 600;
        wait(200ms);
        EXPECT_NEAR(flash.alpha, 0.2, 0.01);
    }
}

TEST_P(BothModes, APauseHoldsEverythingAndResumingBringsTheNextEnemyAtOnce)
{
    begin();
    waitForEnemies(1);
    pushStick({1, 1});
    tapAt(reachableButton(pause)->position);
    EXPECT_THAT(reachableButtons(), UnorderedElementsAre("backtomenu", resume));
    const Vec2 place = enemies()[0]->position = player().position + Vec2{150, 0};
    wait(1min);
    EXPECT_THAT(all<Bullet>(), IsEmpty());
    ASSERT_EQ(enemies().size(), 1);
    EXPECT_EQ(enemies()[0]->position, place);
    EXPECT_EQ(heroTravel(), Vec2{});

    tap(resume);
    EXPECT_EQ(enemies().size(), 2);
    EXPECT_THAT(reachableButtons(), ElementsAre(pause));
}

TEST_P(BothModes, AQuickPauseDoesNotStartASecondChainOfWaves)
{
    begin();
    waitForEnemies(1);
    tap(pause);
    tap(resume);
    // The timer from before the pause would come due two steps early.
    wait(engine::Steps(5));
    EXPECT_EQ(enemies().size(), 2);
    wait(engine::Steps(1));
    EXPECT_EQ(enemies().size(), 3);
}

TEST_P(BothModes, ResumingOnTheGameOverScreenStartsNothingAndKeepsItsButtons)
{
    givenFragileHero();
    begin();
    waitForGameOver();
    tap(pause);
    tap(resume);
    wait(20s);
    EXPECT_THAT(enemies(), IsEmpty());
    EXPECT_THAT(reachableButtons(), UnorderedElementsAre(pause, "watchanad", "backtomenu"));
}

TEST_P(BothModes, BossesComeAgainAfterADeathWithOneAlive)
{
    givenFragileHero();
    begin();
    singleOut(EnemyKind::boss).position = player().position;
    waitForGameOver();
    continueAfterAdvert();
    audio.played.clear();
    singleOut([](const Zombie& enemy) { return enemy.whichboss.has_value(); });
    EXPECT_EQ(audio.timesPlayed("boss is coming"), 1);
}

TEST_P(BothModes, TheWorldStandsStillAfterDyingOrLeavingWithTheStickHeld)
{
    givenFragileHero();
    begin();
    Zombie& orc = singleOut(EnemyKind::normal);
    pushStick({1, 1});
    wait(100ms);
    orc.position = player().position;
    waitUntil([&] { return player().isKilled; }, 1s);
    const Vec2 place = heroTravel();
    wait(5s);
    EXPECT_EQ(heroTravel(), place);

    leaveToMenu();
    enter(GetParam());
    startRun();
    pushStick({1, 1});
    wait(100ms);
    leaveToMenu();
    enter(GetParam());
    wait(1s);
    EXPECT_EQ(heroTravel(), Vec2{});
}

TEST_P(BothModes, LeavingDuringTheGameOverFadeLeavesNothingBehind)
{
    givenFragileHero();
    begin();
    waitUntil([&] { return player().isKilled; }, 10min);
    wait(2850ms);
    tap(pause);
    tapAt(reachableButton("backtomenu")->position);
    const ContinueOffer& offer = context().globals.offer;
    EXPECT_FALSE(waitUntil([&] { return offer.adcontinueBtn && offer.adcontinueBtn->isVisible; }, 10s));
    EXPECT_EQ(scene(), "scenes/menu");
    EXPECT_THAT(all<Zombie>(), IsEmpty());
    EXPECT_THAT(runtime().stage.topLayer.children(), testing::SizeIs(1)) << "only the menu's own overlay";
}

TEST_P(BothModes, DeathsAddUpAcrossVisitsToTheLoseAchievements)
{
    givenFragileHero();
    EXPECT_FALSE(saved<Achievements>().has("losecount"));
    for (int deaths = 1; deaths <= 15; ++deaths) {
        begin();
        waitUntil([&] { return player().isKilled; }, 10min);
        const Achievements table = saved<Achievements>();
        EXPECT_EQ(table.number("losecount"), deaths);
        for (const int threshold : {5, 10, 15}) {
            const std::string number = std::to_string(threshold);
            EXPECT_EQ(table.number("lose" + number + "times"), deaths >= threshold ? 1 : 0);
            EXPECT_EQ(shows("Nice! You have lost " + number + " times"), deaths == threshold);
        }
    }
}

TEST_P(BothModes, OnlySurvivalCanBeLeftBeforeTheFirstTouch)
{
    launchToMenu();
    enter(GetParam());
    tap(pause);
    tap("backtomenu");
    EXPECT_EQ(scene(), GetParam() == Mode::levels ? "scenes/gamelevels" : "scenes/menu");
}

TEST_P(BothModes, AnUnknownHeroPlaysAsVelmoInSilence)
{
    given<Basics>("herochosen", "Nobody");
    begin();
    killOne();
    EXPECT_GT(saved<Powers>().number("VelmoXP"), 0);
    EXPECT_EQ(player().sheet().file, "assets/images/spritesheets/heroes/velmo.png");
    EXPECT_EQ(audio.timesPlayed("voices/"), 0);
}

TEST_P(BothModes, ALongRunLeavesNoDeadWeightOnTheDisplay)
{
    givenSturdyHero();
    givenStat(Stat::damagepower, 1e6);
    begin();
    const auto deadWeight = [&] {
        // Drops lie where they fell until they are fetched, and a puff is gone within a second.
        return all<engine::Node>().size() - all<Drop>().size() - all<Fireball>().size() - enemies().size();
    };
    wait(2s);
    const std::size_t atStart = deadWeight();
    playUntil([] { return false; }, 3min);
    tap(pause);
    wait(6s);
    EXPECT_GT(audio.timesPlayed("throw"), 50);
    EXPECT_LE(deadWeight(), atStart + 4) << "the three victory lines and their group may remain";
}

}  // namespace
}  // namespace game
