/*
 * Spawns enemies through a chain of one-shot timers. The spawn timer calls spawnEnemies, which
 * makes one enemy and sets the timer again until the wave is used up. The wave timer then draws
 * the next wave and restarts the spawn timer. The count and flags of the wave live in the globals,
 * where the factory may change them too.
 */
#include "game/scenes/play/spawner.h"

namespace game {
namespace {

constexpr std::array waveKinds{WaveKind::boss, WaveKind::three, WaveKind::four};
constexpr auto spawnRateStart = 1200ms;
constexpr int spawnRateJitterMs = 350;
constexpr auto enemyInterval = 100ms;

}  // namespace

Spawner::Spawner(engine::Runtime& runtime, Globals& globals, EnemyFactory& factory, const Battlefield& field,
                 const Visit& visit, std::function<Millis()> nextWavePause)
    : timers(runtime.timers),
      random(runtime.random),
      wave(globals.wave),
      run(globals.run),
      farBelow(globals.edges.farBelow()),
      factory(factory),
      field(field),
      visit(visit),
      nextWavePause(std::move(nextWavePause))
{
    wave.first1zombiespawned = true;
    wave.bossison = false;
    wave.firstenemyappeared = false;
    drawWave();
}

void Spawner::start(Millis coverFadeTime)
{
    // With a cover time of 3000 ms the first call comes after 4200. It finds first1zombiespawned
    // set and waits another 850 to 1550, so the first enemy appears 5050 to 5750 ms after the
    // start.
    spawnAfter(coverFadeTime + spawnRateStart);
    makeDummy();
    wave.wavenumber = 0;
}

void Spawner::stop()
{
    spawnTimer.cancel();
    waveTimer.cancel();
    factory.cleanUp();
    wave.first1zombiespawned = true;
    drawWave();
}

// Kept apart from stop, so that the enemies stay in view until the screen is black. Their handles
// in enemyList turn empty and are dropped by the next call of enemies.
void Spawner::removeEnemies()
{
    field.group.clear();
    wave.bossison = false;
}

void Spawner::spawnEnemies()
{
    if (run.gameispaused)
        return;
    if (std::exchange(wave.first1zombiespawned, false)) {
        spawnAfter(spawnRateStart + Millis(random.between(-spawnRateJitterMs, spawnRateJitterMs)));
        return;
    }
    // A resume can come after the wave's last enemy. Nothing is left to spawn then, and the wave
    // timer carries the chain on.
    if (wave.zombieswavenumber <= 0)
        return;

    // Counted down before the factory runs, because the factory may set a new number, which would
    // otherwise lose one.
    --wave.zombieswavenumber;
    Zombie& zombie = factory.create(field);
    enemyList.emplace_back(zombie);
    if (zombie.thetype == EnemyKind::boss)
        visit.speak(LineKind::bossiscoming);

    // Read only now: the factory may have turned a boss wave into a longer one.
    if (wave.zombieswavenumber > 0)
        spawnAfter(enemyInterval);
    else
        waveTimer = timers.after(nextWavePause(), [this] { prepareNextWave(); });
}

const std::vector<Handle<Zombie>>& Spawner::enemies()
{
    // Clears out the dead first, so callers get handles they can use at once. The result refers to
    // the member itself, so it should not be walked across a spawn, which may move its elements.
    std::erase_if(enemyList, [](const Handle<Zombie>& enemy) { return !enemy; });
    return enemyList;
}

void Spawner::drawWave()
{
    wave.begin(random.oneOf(waveKinds));
}

/// All that is left of it is its drop, unseen, for a hero who happens to walk there.
void Spawner::makeDummy()
{
    Zombie& dummy = factory.createDummy(field);
    dummy.isKilled = true;
    dummy.isVisible = false;
    dummy.position.y = farBelow;
    dummy.play("death");
    dummy.onSequenceEnded = [&dummy] { dummy.remove(); };
}

void Spawner::prepareNextWave()
{
    drawWave();
    spawnAfter(enemyInterval);
}

void Spawner::spawnAfter(Millis delay)
{
    spawnTimer = timers.after(delay, [this] { spawnEnemies(); });
}

}  // namespace game
