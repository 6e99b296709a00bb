/*
 * Flies the fireballs: each gets a fixed step when it is made, and `fly` adds that step once per
 * frame until the fireball is far outside the limits. The list holds handles, because a fireball
 * may also be removed elsewhere.
 */
#include "game/classes/zombiebullet.h"

#include "game/classes/collision_filters.h"

namespace game {

Fireball::Fireball(engine::Stage& stage, Vec2 position, Vec2 step)
    : Image(stage, "assets/images/fireball.png", {30, 30}, position), step(step)
{}

Fireballs::Fireballs(engine::Runtime& runtime, const RunFlags& run, const WorldLimits& limits)
    : run(run),
      limits(limits),
      sightRange(runtime.stage.screen.size().length()),
      frameListener(runtime.enterFrame.listen([this] { fly(); }))
{}

Fireball& Fireballs::create(const Battlefield& field, Vec2 start, double speed)
{
    // The aim is taken now and not corrected later, so a target that moves can dodge.
    auto& fireball = field.group.add<Fireball>(start, (field.player.position - start).direction() * speed);
    field.physics.addBody(fireball, {engine::BodyDefinition::Circle{10}, enemyFilter});
    zombieBullets.emplace_back(fireball);
    return fireball;
}

void Fireballs::cleanUp()
{
    for (const Handle<Fireball>& fireball : zombieBullets)
        fireball.remove();
    zombieBullets.clear();
}

void Fireballs::fly()
{
    const Rect inSight = limits.area().grown(sightRange);
    for (const Handle<Fireball>& fireball : zombieBullets) {
        if (!fireball || run.gameispaused)
            continue;
        fireball->position += fireball->step;
        if (!inSight.contains(fireball->position))
            fireball.remove();
    }
    // Done after the loop, since erasing inside it would upset the iteration.
    std::erase_if(zombieBullets, [](const Handle<Fireball>& fireball) { return !fireball; });
}

}  // namespace game
