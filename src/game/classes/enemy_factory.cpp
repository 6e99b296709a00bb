/*
 * Makes one enemy per call and works on the shared wave state as it does so. `create` settles the
 * kind of wave, picks a place and a kind of enemy, builds it, then adds a mark, perhaps a drop,
 * and a firing timer for a shooter. The enemy stays unseen and still until the mark has faded,
 * when the callback set by `reveal` lets it go. Enemies and drops may vanish before a callback or
 * a clean-up gets to them, so those hold handles and test them first.
 */
#include "game/classes/enemy_factory.h"

#include "game/classes/collision_filters.h"

#include <algorithm>

namespace game {
namespace {

constexpr double leastSpawnDistance = 20;
constexpr auto markFadeTime = 1000ms;

/// An ordinary enemy is one of these, so skulls and mages are the commonest.
constexpr std::array bag{EnemyKind::normal, EnemyKind::normal, EnemyKind::fast,  EnemyKind::fast, EnemyKind::fast,
                         EnemyKind::shoot,  EnemyKind::shoot,  EnemyKind::shoot, EnemyKind::tank, EnemyKind::tank};

}  // namespace

// The fixed place is worked out once, here, so a later change of the edges does not move it. The
// wave, the limits and the run flags are references and are read afresh at each use.
EnemyFactory::EnemyFactory(engine::Runtime& runtime, Globals& globals, EnemyCatalogue& catalogue, Fireballs& fireballs,
                           GrowthRule rule)
    : timers(runtime.timers),
      random(runtime.random),
      wave(globals.wave),
      limits(globals.limits),
      run(globals.run),
      catalogue(catalogue),
      fireballs(fireballs),
      rule(rule),
      fixedPlace{100, globals.edges.cy}
{}

Zombie& EnemyFactory::create(const Battlefield& field)
{
    // This has to come first, because it may turn a boss wave into a wave of three, and both the
    // kind of enemy and the wave size below depend on the outcome.
    settleWaveKind();
    const bool isBoss = wave.kindofwave == WaveKind::boss;
    // Once set it is not cleared here, so the next boss wave is turned into a three while it stays
    // set.
    wave.bossison = wave.bossison || isBoss;

    // A boss wave that has just become a wave of three owes all three still, and this enemy is an extra.
    const int waveSize = static_cast<int>(wave.kindofwave);
    // The count has already been lowered for this enemy, so a wave of three shows 2, 1 and 0 here.
    // Each of those adds a third to the wave number, about one whole for the wave. A count of 3 or
    // more marks an extra, which adds nothing.
    const bool isExtra = wave.zombieswavenumber >= waveSize;
    if (!isExtra)
        wave.wavenumber += 1.0 / waveSize;
    const Vec2 place = isExtra ? fixedPlace : randomPlace(field.player.position);

    // From the bottom up: the mark, the drop, and the enemy over both, so that the mark never hides the drop.
    Zombie& zombie = build(field, isBoss ? EnemyKind::boss : random.oneOf(bag), place);
    engine::Text& mark = markPlace(field, zombie);
    if (random.fraction() <= typeOf(zombie.thetype).dropRate)
        attachDrop(field, zombie);
    // This must follow the drop, because it copies the zombie's weapon handle for the fade-in.
    reveal(zombie, mark);
    if (zombie.thetype == EnemyKind::shoot)
        startFiring(field, zombie);
    return zombie;
}

Zombie& EnemyFactory::createDummy(const Battlefield& field)
{
    // It leaves the wave number and `bossison` alone. No mark is made, so `canMove` is set at once
    // instead of by `reveal`, and even a shooter gets no firing timer.
    settleWaveKind();
    Zombie& dummy = build(field, random.oneOf(bag), fixedPlace);
    dummy.canMove = true;
    attachDrop(field, dummy);
    return dummy;
}

void EnemyFactory::cleanUp()
{
    // The timers are reached through this list, so they are cancelled before it is emptied.
    for (const Handle<Zombie>& shooter : shooters)
        if (shooter)
            shooter->firingTimer.cancel();
    shooters.clear();
}

void EnemyFactory::settleWaveKind()
{
    // One boss at a time, and none as a visit's first wave.
    if (wave.kindofwave == WaveKind::boss && (wave.bossison || !wave.firstenemyappeared))
        wave.begin(WaveKind::three);
    // Tested again after the change above, so a boss wave that became a three also counts as
    // having shown its first enemy.
    if (wave.kindofwave != WaveKind::boss)
        wave.firstenemyappeared = true;
}

// Draws whole-numbered places until one lies at least 20 units from the given point. The area must
// contain such a place, or the loop does not end.
Vec2 EnemyFactory::randomPlace(Vec2 awayFrom)
{
    // Rounds inwards, so that the place stays within the edges: 10.4 to 20.7 draws from 11 to 20.
    const auto wholeBetween = [&](double low, double high) -> double {
        return random.between(static_cast<int>(std::ceil(low)), static_cast<int>(std::floor(high)));
    };
    const Rect area = limits.area();
    for (;;) {
        const Vec2 place{wholeBetween(area.left, area.right), wholeBetween(area.top, area.bottom)};
        if ((place - awayFrom).length() >= leastSpawnDistance)
            return place;
    }
}

Zombie& EnemyFactory::build(const Battlefield& field, EnemyKind kind, Vec2 place)
{
    // Done for every enemy, shooter or not, so the fireball values are up to date before
    // `startFiring` reads them.
    updateFireballParameters();
    const int variant = random.between(0, EnemyCatalogue::variantCount(kind) - 1);
    auto& zombie = field.group.add<Zombie>(catalogue.sheetOf(kind, variant), kind,
                                           strengthOf(kind, rule.growth, wave.*rule.progress), place, field.physics);
    // `Boss` and `bosses` are in the same order, so the variant that chose the sheet also names
    // the boss: 0 is the cat.
    if (kind == EnemyKind::boss)
        zombie.whichboss = static_cast<Boss>(variant);
    return zombie;
}

void EnemyFactory::attachDrop(const Battlefield& field, Zombie& zombie)
{
    auto& drop = field.group.add<Drop>(dropFor(random.fraction()), zombie.position);
    drop.rotation = random.between(60, 90);
    drop.alpha = wave.first1zombiespawned ? 0 : 1;
    // The body is static, so physics does not push it. `Zombie::move` sets its position while it
    // is carried.
    field.physics.addBody(drop, {.shape = drop.box(), .filter = enemyFilter, .isStatic = true});
    zombie.weapon = drop;
    // The drop was added after the zombie and would otherwise be drawn over it.
    zombie.toFront();
}

engine::Text& EnemyFactory::markPlace(const Battlefield& field, const Zombie& zombie) const
{
    const engine::TextStyle markStyle{.font = {engine::systemFontBold, 40}, .color = {1, 0, 0}};
    auto& mark = field.group.add<engine::Text>("X", markStyle, zombie.position);
    // Even at alpha 0 the mark is needed, since the end of its fade is what reveals the enemy.
    mark.alpha = wave.first1zombiespawned ? 0 : 1;
    return mark;
}

void EnemyFactory::reveal(Zombie& zombie, engine::Text& mark) const
{
    // Below an alpha of 0.1 `hasAppeared` is false. The enemy may walk as soon as the mark is
    // gone, while it is still fading in.
    zombie.alpha = 0;

    // By then a stray bullet may have killed the enemy, and the hero may have taken its drop.
    const auto appear = [&mark, enemy = Handle(zombie), drop = zombie.weapon,
                         time = typeOf(zombie.thetype).revealTime] {
        mark.remove();
        if (enemy) {
            enemy->animate({.alpha = 1, .time = time});
            enemy->canMove = true;
        }
        if (drop)
            drop->animate({.alpha = 1, .time = time});
    };
    mark.animate({.alpha = 0, .time = markFadeTime, .onComplete = appear});
}

void EnemyFactory::updateFireballParameters()
{
    // Once either has reached its floor it stays there, whatever is played later.
    constexpr double slowestFireball = 2;
    constexpr Millis shortestDelay = 3000ms;
    // At a progress of 400 the speed is 2.6 and the delay 4600 ms. The speed reaches its floor at
    // 1000 and the delay at 2000.
    const double progress = wave.*rule.progress;
    if (zombieBulletSpeed > slowestFireball)
        zombieBulletSpeed = std::max(3 - 0.001 * progress, slowestFireball);
    if (zombieBulletDelay > shortestDelay)
        zombieBulletDelay = std::max(Millis(5000 - progress), shortestDelay);
}

void EnemyFactory::startFiring(const Battlefield& field, Zombie& zombie)
{
    // The delay is fixed for this enemy now, but the speed is read at each shot, so enemies
    // already firing take on later changes to it. Ticks that fall in a pause are skipped and not
    // made up.
    zombie.firingTimer = timers.every(zombieBulletDelay, [this, field, &zombie] {
        if (!run.gameispaused)
            fireballs.create(field, zombie.position, zombieBulletSpeed);
    });
    // Dropping dead handles here keeps the list from growing with each shooter of a long run.
    std::erase_if(shooters, [](const Handle<Zombie>& shooter) { return !shooter; });
    shooters.emplace_back(zombie);
}

}  // namespace game
