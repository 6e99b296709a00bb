/*
 * Runs the real enemy and fireball factories in an arena without a play scene, so waves, spawning,
 * fading, firing and collisions can be checked alone. SetUp builds the parts that a scene would
 * otherwise supply: limits, a physics world, a hero and the battlefield that ties them together.
 * The wave state in the globals is shared by the tests' helpers and the factories: a wave is
 * begun, its count is lowered by the caller, and a factory then creates one enemy. Time passes
 * only through the waits, which also step the physics.
 */
#include "game/classes/bestiary.h"
#include "game/classes/collision_filters.h"
#include "support/playthrough.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A hero who stands still in a bare field, with the real factories and physics and no play scene.
class Arena : public support::Playthrough {
protected:
    void SetUp() override
    {
        launch();
        context().globals.limits = {.topLimit = 728, .bottomLimit = -223.6, .leftLimit = -476.5, .rightLimit = 1495};
        wave().first1zombiespawned = false;
        physics.emplace(runtime().graveyard);
        // With no play scene to do it, this listener is what moves the physics world on.
        physicsListener = runtime().physicsStep.listen([this] { physics->step(); });
        auto& layer = runtime().stage.topLayer;
        auto& hero = layer.add<Player>(Hero::velmo, Vec2{480, 320});
        hero.revive(*physics);
        field.emplace(Battlefield{layer.add<engine::Group>(), *physics, hero});
    }

    WaveState& wave() { return context().globals.wave; }
    Bestiary& bestiary() { return context().bestiary; }

    std::vector<Zombie*> spawnWave(WaveKind kind, EnemyFactory& factory)
    {
        std::vector<Zombie*> made;
        // The count is read afresh on every pass because creating an enemy may change it: a boss
        // wave that gets its boss ends after one enemy instead of four.
        for (wave().begin(kind); wave().zombieswavenumber > 0;) {
            --wave().zombieswavenumber;
            // The caller lowers the count before each create, as the other tests here do too; the
            // loop relies on this to end.
            made.push_back(&factory.create(*field));
        }
        return made;
    }

    /// Draws enemies until one is as wanted, and removes the others.
    Zombie& spawn(const std::function<bool(const Zombie&)>& isWanted)
    {
        for (;;) {
            // A boss drawn and thrown away earlier would otherwise keep bosses from being drawn
            // again.
            wave().bossison = false;
            wave().begin(runtime().random.oneOf(std::array{WaveKind::boss, WaveKind::three}));
            --wave().zombieswavenumber;
            Zombie& zombie = bestiary().zombiel.create(*field);
            if (isWanted(zombie))
                return zombie;
            // A drop outlives its carrier, so it has to be removed separately or rejected draws
            // would litter the field.
            zombie.weapon.remove();
            zombie.remove();
        }
    }
    Zombie& spawn(EnemyKind kind)
    {
        return spawn([&](const Zombie& zombie) { return zombie.thetype == kind; });
    }

    /// Whether a shot that `fire` makes touches the target within the time.
    bool hits(const engine::Node& target, Millis time, const std::function<engine::Node&()>& fire)
    {
        const Handle<engine::Node> shot = fire();
        bool touched = false;
        const auto listener = physics->collisions.listen([&](engine::Node& a, engine::Node& b) {
            // A collision may name its two nodes in either order. The flag keeps the first hit
            // even if later collisions involve other nodes.
            touched = touched || (&a == shot.get() && &b == &target) || (&b == shot.get() && &a == &target);
        });
        waitUntil([&] { return touched; }, time);
        // The shot goes whether it hit or not, so a miss cannot linger into the next attempt.
        shot.remove();
        return touched;
    }

    // Members are destroyed in reverse order, so the field and the listener are gone before the
    // physics world they use.
    std::optional<engine::PhysicsWorld> physics;
    engine::Subscription physicsListener;
    std::optional<Battlefield> field;
};

TEST_F(Arena, EachWaveCountsAsOneAndOnlyOneBossLivesAtATime)
{
    struct Case {
        WaveKind kind;
        std::size_t enemies;
        int bosses;
        int atFixedPlace;
    };
    const auto isBoss = [](const Zombie* zombie) { return zombie->whichboss.has_value(); };
    const auto isAtFixedPlace = [](const Zombie* zombie) { return zombie->position == Vec2{100, 320}; };
    double waves = 0;
    for (const Case& row :
         {Case{WaveKind::boss, 4, 0, 1}, Case{WaveKind::three, 3, 0, 0}, Case{WaveKind::four, 4, 0, 0},
          Case{WaveKind::boss, 1, 1, 0}, Case{WaveKind::boss, 4, 0, 1}}) {
        SCOPED_TRACE(++waves);
        const std::vector<Zombie*> made = spawnWave(row.kind, bestiary().zombies);
        EXPECT_EQ(made.size(), row.enemies);
        EXPECT_EQ(std::ranges::count_if(made, isBoss), row.bosses);
        EXPECT_EQ(std::ranges::count_if(made, isAtFixedPlace), row.atFixedPlace);
        // The number grows by one for each wave, whether it had one, three or four enemies. It is
        // a double, hence the tolerance.
        EXPECT_NEAR(wave().wavenumber, waves, 1e-9);
    }
}

TEST_F(Arena, EnemiesComeInTheirProportionsInsideTheLimitsAndClearOfTheHero)
{
    // The limits leave the whole numbers 460 to 500 across and 300 to 340 down, with the hero at
    // the centre, {480, 320}. The field is so tight that a place too near the hero would soon turn
    // up.
    context().globals.limits = {.topLimit = 340.9, .bottomLimit = 299.1, .leftLimit = 459.1, .rightLimit = 500.9};
    std::map<EnemyKind, double> share;
    double carriers = 0;
    constexpr int total = 2000;
    for (int i = 0; i < total / 4; ++i) {
        for (const Zombie* zombie : spawnWave(WaveKind::four, bestiary().zombiel)) {
            ASSERT_TRUE((Rect{460, 300, 500, 340}.contains(zombie->position)));
            ASSERT_GE((zombie->position - player().position).length(), 20);
            // 500 waves of four give 2,000 draws, each worth 1/2000. For a share of 0.3 the
            // standard deviation is about 0.01, so the tolerance of 0.04 is some four deviations
            // wide.
            share[zombie->thetype] += 1.0 / total;
            carriers += zombie->weapon ? 1.0 / total : 0;
        }
        // Clearing after each wave keeps the group from growing to thousands of nodes; the enemies
        // have been counted by then.
        field->group.clear();
    }
    using enum EnemyKind;
    for (const auto& [kind, expected] : {std::pair{normal, 0.2}, {fast, 0.3}, {shoot, 0.3}, {tank, 0.2}})
        EXPECT_NEAR(share[kind], expected, 0.04);
    EXPECT_NEAR(carriers, 0.29, 0.04);
}

TEST_F(Arena, TheDummyLeavesABossWaveToTheSpawnerButNotAsTheFirstWave)
{
    wave().begin(WaveKind::boss);
    EXPECT_FALSE(bestiary().zombiel.createDummy(*field).whichboss);
    // As the first wave, the boss wave is turned into a wave of three.
    EXPECT_EQ(wave().kindofwave, WaveKind::three);

    wave().begin(WaveKind::boss);
    const Zombie& dummy = bestiary().zombiel.createDummy(*field);
    EXPECT_FALSE(dummy.whichboss);
    EXPECT_TRUE(dummy.weapon);
    // The dummy must leave the boss flag unset, or the create below would be refused its boss.
    EXPECT_FALSE(wave().bossison);
    --wave().zombieswavenumber;
    EXPECT_TRUE(bestiary().zombiel.create(*field).whichboss);
}

TEST_F(Arena, AnEnemyWaitsBehindItsMarkThenFadesInAndChasesWithItsDrop)
{
    Zombie& boss = spawn([](const Zombie& zombie) { return zombie.whichboss && zombie.weapon; });
    boss.position = {900, 320};
    // Nothing moves the enemy by itself in this arena, so the listener calls move every frame; it
    // must stay in scope for the whole test.
    const auto steer = runtime().enterFrame.listen([&] { boss.move(player().position, runtime().random); });
    wait(950ms);
    EXPECT_EQ(boss.position.x, 900);
    EXPECT_EQ(boss.alpha, 0);

    wait(1550ms);
    EXPECT_NEAR(boss.alpha, 0.5, 0.01);
    // Of the 2.5 s since the spawn the first second is spent waiting. The other 1.5 s at 20 units
    // a second take the boss from 900 to 870, and bring its alpha halfway.
    EXPECT_NEAR(boss.position.x, 900 - 1.5 * 20, 0.5);
    // The negative x scale turns the boss to the left, towards the hero at 480.
    EXPECT_EQ(boss.scale, (Vec2{-0.65, 0.45}));
    // The drop rides above its carrier, at 320 - 107.45 = 212.55.
    EXPECT_NEAR(boss.weapon->position.y, 320 - 0.35 * 307, 0.01);
    EXPECT_EQ(textStarting("X"), nullptr);
}

TEST_F(Arena, TheMarkLiesUnderTheDropAndTheDropUnderItsCarrier)
{
    // What the group draws, from the bottom up.
    const auto layers = [&] {
        std::vector<std::string> names;
        for (const auto& node : field->group.children()) {
            if (const auto* text = dynamic_cast<const engine::Text*>(node.get()))
                names.push_back(text->text());
            else
                names.push_back(dynamic_cast<const Drop*>(node.get()) ? "drop" : "enemy");
        }
        return names;
    };
    // Whether an enemy carries a drop is a matter of chance, so this repeats with an empty group
    // until one does. The group then holds that single enemy and its parts.
    for (bool carries = false; !carries;) {
        field->group.clear();
        wave().begin(WaveKind::three);
        --wave().zombieswavenumber;
        carries = bool(bestiary().zombiel.create(*field).weapon);
    }
    EXPECT_THAT(layers(), ElementsAre("X", "drop", "enemy"));

    field->group.clear();
    bestiary().zombiel.createDummy(*field);
    // A dummy gets no mark.
    EXPECT_THAT(layers(), ElementsAre("drop", "enemy"));
}

TEST_F(Arena, AnEnemyOrItsDropMayGoBeforeTheMarkHasFaded)
{
    const auto carries = [](const Zombie& zombie) { return bool(zombie.weapon); };
    Zombie& robbed = spawn(carries);
    // Both removals happen before any time has passed, while the marks are still up. What follows
    // the fade must cope with a missing drop and with a missing enemy.
    robbed.weapon.remove();
    Zombie& shot = spawn(carries);
    const Handle<Drop> orphan = shot.weapon;
    shot.remove();

    wait(5s);
    // Moving an enemy whose drop is gone must work too, since a carrier normally takes its drop
    // along.
    robbed.move(player().position, runtime().random);
    EXPECT_EQ(robbed.alpha, 1);
    EXPECT_TRUE(orphan->isShown());
}

TEST_F(Arena, AMageFiresOnlyWhileItLivesAndTheGameRuns)
{
    Zombie& mage = spawn(EnemyKind::shoot);
    mage.position = {1400, 320};
    wait(5s);
    ASSERT_EQ(all<Fireball>().size(), 1);
    const Vec2 start = all<Fireball>()[0]->position;
    wait(1s);
    // One second is 60 steps of 2.999 units, about 180 to the left.
    EXPECT_NEAR(all<Fireball>()[0]->position.x, start.x - 60 * 2.999, 0.01);

    context().globals.run.gameispaused = true;
    // A whole minute of pause must neither add a fireball nor move the one in the air.
    wait(1min);
    ASSERT_EQ(all<Fireball>().size(), 1);
    EXPECT_NEAR(all<Fireball>()[0]->position.x, start.x - 60 * 2.999, 0.01);

    // What was in the air flies on while it might be seen, and then goes.
    context().globals.run.gameispaused = false;
    mage.remove();
    // At 2.999 a step, 13 s carry the fireball about 2,339 units further. It still exists then and
    // is gone 10 s later; with the mage removed no other takes its place.
    wait(13s);
    EXPECT_EQ(all<Fireball>().size(), 1);
    wait(10s);
    EXPECT_THAT(all<Fireball>(), ElementsAre());
    EXPECT_EQ(bestiary().fireballs.count(), 0);
}

TEST_F(Arena, FireballsStillFlyAtTheHeroAtAnAbsurdLevel)
{
    wave().thelevelnumber = 9000;
    spawn(EnemyKind::shoot).position = {1400, 320};
    wait(3s);
    ASSERT_EQ(all<Fireball>().size(), 1);
    // The fireball still heads left to the hero, at 2 units a step instead of the 2.999 seen
    // above.
    EXPECT_EQ(all<Fireball>()[0]->step, (Vec2{-2, 0}));
}

TEST_F(Arena, AShotAimedAtTheFeetHitsFromEveryDirection)
{
    for (const EnemyType& type : zombieTypes) {
        Zombie& enemy = spawn(type.kind);
        // Otherwise a mage would go on adding fireballs while 360 shots are tried on it.
        enemy.firingTimer.cancel();
        for (int degrees = 0; degrees < 360; ++degrees) {
            const Vec2 heading = engine::rotated({1, 0}, degrees);
            ASSERT_TRUE(hits(enemy, 400ms,
                             [&]() -> engine::Node& {
                                 // The bullet starts 200 units away on the opposite side and flies
                                 // along the heading, so its path runs through the enemy's
                                 // position itself.
                                 auto& bullet = field->group.add<engine::Group>(enemy.position - heading * 200);
                                 physics->addBody(bullet, {engine::BodyDefinition::Circle{15}, bulletFilter})
                                     .setVelocity(heading * 1000);
                                 return bullet;
                             }))
                << enemy.sheet().file << " from " << degrees;
        }
    }
    for (int degrees = 0; degrees < 360; ++degrees)
        ASSERT_TRUE(hits(
            player(), 1s,
            [&]() -> engine::Node& {
                // The hero is tested the other way round: the fireball starts 150 units out on
                // each bearing, and the factory does the aiming.
                return bestiary().fireballs.create(*field, player().position + engine::rotated({150, 0}, degrees), 3);
            }))
            << "the hero from " << degrees;
}

TEST_F(Arena, TheCatalogueWalksAndDiesOnTheRightFrames)
{
    const auto spans = [&](EnemyKind kind, int variant) {
        const auto& sequences = bestiary().catalogue.sheetOf(kind, variant)->sequences;
        return std::array{sequences[0].frames.front(), sequences[0].frames.back(), sequences[1].frames.front(),
                          sequences[1].frames.back()};
    };
    // Each row gives the first and last frame of sequence 0 and then of sequence 1. For the tank
    // that is 40 to 57, or 18 frames, and 13 to 27, or 15.
    EXPECT_THAT(spans(EnemyKind::tank, 1), ElementsAre(40, 57, 13, 27));
    EXPECT_THAT(spans(EnemyKind::shoot, 2), ElementsAre(46, 57, 19, 33));
    EXPECT_THAT(spans(EnemyKind::boss, 9), ElementsAre(1, 18, 1, 15));
}

}  // namespace
}  // namespace game
