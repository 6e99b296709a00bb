/*
 * Sorts physics contacts by the kinds of node involved, and applies the results to health,
 * enemies, rewards and display. After start, onCollision sends contacts with the hero to heroMeets
 * and those between a bullet and a zombie to hit, which may go on to kill. The owner learns of
 * kills and of the hero's death through the two callbacks.
 */
#include "game/scenes/play/combat.h"

#include "game/scenes/play/kill_puff.h"

namespace game {
namespace {

constexpr double fireballDamage = 1;

// The caller need not know which side has the role: both are tried in turn, and null means that
// neither has it.
template <class Role>
Role* either(engine::Node& first, engine::Node& second)
{
    auto* found = dynamic_cast<Role*>(&first);
    return found != nullptr ? found : dynamic_cast<Role*>(&second);
}

}  // namespace

void Combat::start()
{
    currentHealth = maxHealth;
    parts.hud->showHealth(currentHealth);
    collisionListener = parts.field.physics.collisions.listen(
        [this](engine::Node& first, engine::Node& second) { onCollision(first, second); });
}

void Combat::onCollision(engine::Node& first, engine::Node& second)
{
    if (const Player* player = either<Player>(first, second)) {
        heroMeets(player == &first ? second : first);
        return;
    }
    auto* bullet = either<Bullet>(first, second);
    auto* zombie = either<Zombie>(first, second);
    if (bullet != nullptr && zombie != nullptr)
        hit(*zombie, *bullet);
}

void Combat::heroMeets(engine::Node& other)
{
    if (auto* zombie = dynamic_cast<Zombie*>(&other)) {
        if (zombie->isKilled || !zombie->hasAppeared())
            return;
        zombie->knockBack();
        damagePlayer(zombie->damage);
    } else if (auto* fireball = dynamic_cast<Fireball*>(&other)) {
        fireball->remove();
        damagePlayer(fireballDamage);
    } else if (auto* drop = dynamic_cast<Drop*>(&other)) {
        pickUp(*drop);
    }
}

void Combat::damagePlayer(double amount)
{
    currentHealth -= amount;
    parts.hud->showHurt(currentHealth);
    parts.overlay->flashHurt();
    parts.audiomodule.hurt();
    if (currentHealth <= 0) {
        // Listening ends before the callback, so that later contacts cannot report the same death
        // again.
        collisionListener.cancel();
        events.onDeath();
    }
}

void Combat::hit(Zombie& zombie, Bullet& bullet)
{
    parts.audiomodule.throwsound();
    zombie.hp -= bullet.damage;
    // A zombie with 3 hp hit for 2 keeps 1 and is knocked back; the next hit kills it. The
    // isKilled test keeps one that is already dead from being rewarded twice.
    if (zombie.hp > 0 || zombie.isKilled) {
        // The bullet flies on: only kills spend it.
        zombie.knockBack();
        return;
    }
    if (--bullet.penetration <= 0)
        bullet.remove();
    kill(zombie);
}

void Combat::kill(Zombie& zombie)
{
    if (zombie.whichboss) {
        parts.wave.bossison = false;
        parts.rewards.addBossWin(*zombie.whichboss);
    }
    spawnKillPuff(parts.field, zombie.position, parts.visit, parts.random);
    parts.rewards.addXp(zombie.xp);
    // The flag is set as well as the node removed, because hit and heroMeets rely on it if another
    // contact still names this zombie.
    zombie.isKilled = true;
    zombie.remove();
    parts.rewards.count(Feat::kills);
    events.onKill();
}

void Combat::pickUp(Drop& drop)
{
    switch (drop.kind) {
    case DropKind::heart:
        // A whole point, even where less is missing.
        if (currentHealth < maxHealth) {
            // With a maximum of 5 and 4.5 left, health becomes 5.5, and the bar is drawn full.
            parts.hud->showHealed(++currentHealth);
            parts.audiomodule.pickupheart();
        }
        parts.rewards.count(Feat::hearts);
        break;
    case DropKind::diamond:
        parts.audiomodule.pickupdiamond();
        parts.rewards.count(Feat::diamonds);
        parts.rewards.addDiamond();
        break;
    case DropKind::xp:
        parts.rewards.addXp(1);
        parts.audiomodule.pickupxp();
        parts.rewards.count(Feat::xpThunders);
        break;
    }
    drop.remove();
}

}  // namespace game
