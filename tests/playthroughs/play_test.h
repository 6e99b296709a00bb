#pragma once

#include "game/classes/zombiebullet.h"
#include "game/scenes/play/auto_fire.h"
#include "support/playthrough.h"

namespace game {

using support::Mode;

/// A playthrough that can also stage a fight, by putting the run's own enemies and drops where it wants them.
class PlayTest : public support::Playthrough {
protected:
    void begin(Mode mode)
    {
        launchToMenu();
        enter(mode);
        startRun();
    }

    Millis now() { return runtime().timers.now(); }
    WaveState& wave() { return context().globals.wave; }
    bool shows(std::string_view text) { return std::ranges::count(textsOnScreen(), text) > 0; }

    void waitForEnemies(std::size_t count)
    {
        ASSERT_TRUE(waitUntil([&] { return enemies().size() >= count; }, 20s));
    }

    /// Sweeps the field until an enemy that has fully appeared is as wanted. That one alone stays, far off and
    /// disarmed.
    Zombie& singleOut(const std::function<bool(const Zombie&)>& isWanted)
    {
        Handle<Zombie> found;
        const auto hasAppeared = [&] {
            for (Zombie* enemy : enemies()) {
                if (!found && isWanted(*enemy))
                    found = *enemy;
                if (enemy != found.get()) {
                    wave().bossison = wave().bossison && !enemy->whichboss;
                    enemy->weapon.remove();
                    enemy->remove();
                    continue;
                }
                enemy->position = player().position + Vec2{600, 0};
                enemy->firingTimer.cancel();
            }
            // Not in mid-wave, and with time to spare before the next.
            return found && found->alpha == 1 && wave().zombieswavenumber == 0;
        };
        if (!waitUntil(hasAppeared, 1h))
            throw std::runtime_error("no such enemy comes");
        return *found;
    }
    Zombie& singleOut(EnemyKind kind)
    {
        return singleOut([&](const Zombie& enemy) { return enemy.thetype == kind && !enemy.weapon; });
    }

    /// Puts the enemy within range, and waits for its end.
    void shoot(Zombie& target)
    {
        const Handle<Zombie> enemy = target;
        enemy->position = player().position + Vec2{190, 0};
        ASSERT_TRUE(waitUntil([&] { return !enemy; }, 5s));
    }

    void killOne()
    {
        Zombie& enemy = singleOut([](const Zombie& any) { return !any.weapon && !any.whichboss; });
        enemy.hp = 0.1;
        shoot(enemy);
    }

    /// Lets an enemy touch the hero for this much damage or more, and takes it away again.
    void getHurtBy(EnemyKind kind)
    {
        const Handle<Zombie> enemy = singleOut(kind);
        enemy->hp = 1e9;
        enemy->position = player().position;
        wait(2 * engine::Steps(1));
        enemy.remove();
    }

    /// Takes a drop of this kind from under its living carrier.
    void pickUp(DropKind kind)
    {
        Zombie& carrier = singleOut([&](const Zombie& enemy) { return enemy.weapon && enemy.weapon->kind == kind; });
        carrier.canMove = false;
        carrier.weapon->position = player().position;
        wait(2 * engine::Steps(1));
        EXPECT_FALSE(carrier.weapon);
    }

    double healthBarWidth()
    {
        const std::vector<engine::Image*> images = all<engine::Image>();
        return (*std::ranges::find(images, "assets/images/gui/bar_4.png", &engine::Image::file))->size.x;
    }
};

}  // namespace game
