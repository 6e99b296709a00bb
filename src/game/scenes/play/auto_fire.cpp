/*
 * Fires bullets from the hero on a repeating timer. The constructor takes range, damage and reload
 * time from the visit's stats, puts the weapon and a group for bullets beside the hero, and starts
 * the timer. A tick outside a pause calls fireWeapon, which checks cooldown and range and then
 * launches Bullet nodes with physics bodies. A bullet removes itself when its time is up, and
 * carries the damage and penetration that apply when it hits.
 */
#include "game/scenes/play/auto_fire.h"

#include "game/classes/collision_filters.h"
#include "game/data/weapon_stats.h"

#include <algorithm>

namespace game {
namespace {

constexpr const WeaponStats& currentWeapon = pistol;
constexpr double bulletRadius = 15;
constexpr double bulletSpeed = 1000;
constexpr auto bulletLife = 400ms;

/// The heroes hold their wands in their own sheets, so play only ever shows the empty frame.
std::shared_ptr<const engine::ImageSheet> weaponSheet(engine::Stage& stage)
{
    const std::string file = "assets/images/weapons.png";
    const auto once = [](const char* name, std::vector<int> frames) {
        return engine::Sequence{.name = name, .frames = std::move(frames), .time = 100ms, .loops = false};
    };
    return std::make_shared<engine::ImageSheet>(
        engine::ImageSheet{.file = file,
                           .texture = stage.picture(file),
                           .layout = engine::SheetLayout::grid(64, 24, 10, 10),
                           .sequences = {once("empty", {10}), once("pistol", {1}), once("pistolFire", {1, 2, 2, 3, 1}),
                                         once("shotgun", {4}), once("shotgunFire", {4, 5, 5, 6, 4}), once("rifle", {7}),
                                         once("rifleFire", {7, 8, 8, 9, 7})}});
}

}  // namespace

// The picture is twice the radius, 30 across, to match the circle that fireWeapon gives the body.
Bullet::Bullet(engine::Stage& stage, Vec2 position, double damage, int penetration)
    : Image(stage, "assets/images/bubble.png", Vec2{2, 2} * bulletRadius, position),
      damage(damage),
      penetration(penetration),
      lifeTimer(stage.timers.after(bulletLife, [this] { remove(); }))
{}

AutoFire::AutoFire(engine::Stage& stage, const RunFlags& run, engine::PhysicsWorld& physics, Player& player,
                   Spawner& spawner, const Visit& visit)
    : timers(stage.timers),
      physics(physics),
      player(player),
      spawner(spawner),
      attackRange(visit.stat(Stat::attackrange)),
      bulletDamage(visit.stat(Stat::damagepower) * visit.multipliers.damage)
{
    // The hero must already be in its group, as the parent is used without a check.
    engine::Group& playerGroup = *player.parent();
    const auto sheet = weaponSheet(stage);
    for (Handle<engine::Sprite>& sprite : weaponSprites) {
        sprite = playerGroup.add<engine::Sprite>(sheet, player.position + Vec2{0.5, -0.5} * player.size.y);
        sprite->anchor.x = 0;
    }
    // Both sprites share one place. This sends the first to the back of the group, behind the
    // hero, and leaves the second in front.
    weaponSprites.front()->toBack();
    bullets = playerGroup.add<engine::Group>();

    // The pause flag is read afresh at each tick through the reference, so run must outlive the
    // timer. A tick that falls in a pause is dropped, not made up for.
    autoFireTimer = timers.every(Millis(visit.stat(Stat::reloadspeed)), [this, &run] {
        if (!run.gameispaused)
            fireWeapon();
    });
}

void AutoFire::reload()
{
    lastShotTime = {};
    showWeapon(true);
}

void AutoFire::showWeapon(bool shown)
{
    for (const Handle<engine::Sprite>& sprite : weaponSprites)
        sprite->isVisible = shown;
}

// Runs at most once per tick. The timer and the weapon's cooldown both hold it back, so the slower
// of the two sets the pace.
void AutoFire::fireWeapon()
{
    // The cooldown is taken even when nothing turns out to be in range.
    if (timers.now() <= lastShotTime + currentWeapon.cooldown)
        return;
    lastShotTime = timers.now();

    const std::vector<Handle<Zombie>>& enemies = spawner.enemies();
    const auto distanceTo = [&](const Handle<Zombie>& enemy) { return (enemy->position - player->position).length(); };
    const auto drawsFire = [&](const auto& enemy) { return enemy->hasAppeared() && distanceTo(enemy) <= attackRange; };
    // This also covers an empty list, for which min_element below would return an end iterator
    // that must not be dereferenced.
    if (std::ranges::none_of(enemies, drawsFire))
        return;

    // The nearest may be one that has not appeared yet.
    const Vec2 way = (*std::ranges::min_element(enemies, {}, distanceTo))->position - player->position;
    for (int shot = 0; shot < currentWeapon.shotsFired; ++shot) {
        auto& bullet = bullets->add<Bullet>(player->position, bulletDamage, currentWeapon.penetration);
        engine::Body body = physics.addBody(bullet, {engine::BodyDefinition::Circle{bulletRadius}, bulletFilter});
        // With the hero exactly on the enemy there is no direction to take, so the bullet is given
        // no velocity.
        if (way != Vec2{})
            body.setVelocity(way.direction() * bulletSpeed);
    }
}

}  // namespace game
