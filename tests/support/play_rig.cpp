/*
 * Steers the hero through the play scenes with the same taps and drags a player would use. For
 * skilful play, each step gathers enemies, fireballs and loose drops into an outlook, scores five
 * stick directions by where they would lead, pushes the stick the best way and advances the
 * runtime once. Nothing is remembered between steps but whether a finger holds the stick.
 */
#include "support/play_rig.h"

#include "game/classes/controls.h"
#include "game/classes/zombiebullet.h"
#include "game/scenes/play/world.h"

#include <algorithm>

namespace support {
namespace {

// Differs from the default finger 0, so that a tap on a button does not disturb the held stick.
constexpr int stickFinger = 1;

/// What a player sees at a glance, in screen coordinates.
struct Outlook {
    // Velocity is in units per second. A threat costs nothing beyond its reach.
    struct Threat {
        Vec2 position;
        Vec2 velocity;
        double reach;
    };

    Vec2 hero;
    engine::Rect meadow;
    std::vector<Threat> threats{};
    std::vector<Vec2> drops{};
    std::vector<Vec2> targets{};

    /// How good it looks to keep walking at this velocity for a moment.
    double appeal(Vec2 velocity) const
    {
        // Each threat is moved along with the hero, and the overlap is squared and divided by the
        // time ahead, so near dangers outweigh later ones. With a reach of 150 and a gap of 100,
        // the cost is 25,000 at 0.1 s but 5,000 at 0.5 s.
        double score = 0;
        for (const double seconds : {0.1, 0.25, 0.5}) {
            const Vec2 place = hero + velocity * seconds;
            for (const Threat& threat : threats) {
                const double gap = (threat.position + threat.velocity * seconds - place).length();
                score -= std::pow(std::max(0.0, threat.reach - gap), 2) / seconds;
            }
            // The distance to the centre makes a step back inside score better than one further
            // out.
            if (!meadow.grown(-100).contains(place))
                score -= 500 + (place - meadow.centre()).length();
        }

        const Vec2 place = hero + velocity * 0.1;
        const auto nearest = [&](const std::vector<Vec2>& goals) {
            // With no goals, every direction gets this same value, and the choice rests on the
            // other terms.
            double least = 1e4;
            for (const Vec2 goal : goals)
                least = std::min(least, (goal - place).length());
            return least;
        };
        // Getting closer than 180 to a target earns nothing more: one at 100 costs the same as one
        // at 170. Distance to a drop counts double.
        return score - 2 * nearest(drops) - std::max(nearest(targets), 180.0);
    }
};

}  // namespace

void PlayRig::givenStat(game::Stat stat, double value)
{
    given<game::Powers>(game::Powers::statKey(game::Hero::velmo, stat), value);
}

void PlayRig::givenFragileHero()
{
    givenStat(game::Stat::maximumhp, 0.5);
    givenStat(game::Stat::attackrange, 0.001);
}

void PlayRig::enter(Mode mode)
{
    tap("startgame");
    if (reachableButton("closeadvert") != nullptr)
        tap("closeadvert");
    tap(mode == Mode::levels ? "gamelevels" : "gamesurvival");
    // Forgets a hold from an earlier visit, so that the next push presses the stick afresh instead
    // of dragging.
    holdsStick = false;
}

void PlayRig::waitForGameOver()
{
    if (!waitUntil([&] { return player().isKilled; }, 10min))
        throw std::runtime_error("the hero does not die");
    wait(3s);
}

void PlayRig::continueAfterAdvert()
{
    tap("watchanad");
    // `tap` allows its button five more seconds after this wait.
    wait(19s);
    tap("removehelpbox");
    tap("watchedad");
}

void PlayRig::leaveToMenu()
{
    if (reachableButton("backtomenu") == nullptr)
        tap("backtomenufromgame");
    tap("backtomenu");
}

Vec2 PlayRig::stickCentre()
{
    return game::Controls::stickPlace(context().globals.edges);
}

void PlayRig::pushStick(Vec2 direction)
{
    // Only the first push presses, at the centre; later ones drag the finger already down. A
    // direction of length 1 lands on the stick's radius.
    if (!std::exchange(holdsStick, true))
        press(stickCentre(), stickFinger);
    drag(stickCentre() + direction * game::Controls::stickRadius, stickFinger);
}

void PlayRig::releaseStick()
{
    if (std::exchange(holdsStick, false))
        release(stickCentre(), stickFinger);
}

void PlayRig::playSkilfully()
{
    constexpr double walkingSpeed = 200;
    constexpr Vec2 toChest{0, -40};
    Outlook outlook{.hero = player().position, .meadow = context().globals.limits.area()};
    const std::vector<game::Zombie*> alive = enemies();
    for (const game::Zombie* enemy : alive) {
        outlook.threats.push_back({enemy->position, enemy->body.velocity(), 150});
        outlook.targets.push_back(enemy->position);
    }
    // The hero is compared by his position, so shifting the fireball by 40 has the effect of
    // aiming at his chest: one at y 260 threatens a hero at y 300. The factor 60 turns movement
    // per step into movement per second.
    for (const auto* fireball : all<game::Fireball>())
        outlook.threats.push_back({fireball->position - toChest, fireball->step * 60, 85});
    for (const auto* drop : all<game::Drop>()) {
        // A weapon still held by a living enemy is also found as a drop, but cannot be fetched
        // yet.
        const auto carriesIt = [&](const game::Zombie* enemy) { return enemy->weapon.get() == drop; };
        if (drop->isShown() && outlook.meadow.grown(-100).contains(drop->position) &&
            std::ranges::none_of(alive, carriesIt))
            outlook.drops.push_back(drop->position - toChest);
    }

    // Standing still comes first, so that it wins a tie.
    constexpr std::array<Vec2, 5> choices{{{0, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
    pushStick(std::ranges::max(choices, {}, [&](Vec2 choice) { return outlook.appeal(choice * walkingSpeed); }));
    runtime().step();
}

bool PlayRig::playUntil(const std::function<bool()>& condition, Millis limit)
{
    const Millis deadline = runtime().timers.now() + limit;
    // The condition is tested before each step, so one that already holds plays none. It is asked
    // again at the end, so it still counts if the hero dies on the same step.
    while (!condition() && !player().isKilled && !runtime().timers.hasReached(deadline))
        playSkilfully();
    releaseStick();
    return condition();
}

std::vector<game::Zombie*> PlayRig::enemies()
{
    std::vector<game::Zombie*> alive = all<game::Zombie>();
    std::erase_if(alive, [](const game::Zombie* enemy) { return enemy->isKilled; });
    return alive;
}

Vec2 PlayRig::heroTravel()
{
    // The world slides against the walk: at x -300 the hero has gone 300 to the right.
    return -all<game::World>().at(0)->position;
}

}  // namespace support
