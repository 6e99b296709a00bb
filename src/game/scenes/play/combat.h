#pragma once

#include "game/scenes/play/auto_fire.h"
#include "game/scenes/play/rewards.h"
#include "game/scenes/play/run_overlay.h"

namespace game {

/// The one place where contacts become damage, kills and pick-ups. It holds the hero's health.
class Combat {
public:
    struct Parts {
        Battlefield field;
        const Visit& visit;
        Rewards& rewards;
        Handle<Hud> hud;
        Handle<RunOverlay> overlay;
        AudioModule& audiomodule;
        WaveState& wave;
        engine::Random& random;
    };
    struct Events {
        std::function<void()> onKill;
        std::function<void()> onDeath;
    };

    Combat(Parts parts, Events events) : parts(std::move(parts)), events(std::move(events)) {}

    /// Restores full health, and handles contacts from now until the hero dies.
    void start();

private:
    void onCollision(engine::Node& first, engine::Node& second);
    void heroMeets(engine::Node& other);
    void damagePlayer(double amount);
    void hit(Zombie& zombie, Bullet& bullet);
    void kill(Zombie& zombie);
    void pickUp(Drop& drop);

    Parts parts;
    Events events;
    double maxHealth = parts.visit.stat(Stat::maximumhp);
    double currentHealth = maxHealth;
    engine::Subscription collisionListener;
};

}  // namespace game
