#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/physics.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/vocabulary.h"

namespace game {

/// Where enemies and their fireballs are put, and whom they are after.
struct Battlefield {
    engine::Group& group;
    engine::PhysicsWorld& physics;
    const engine::Node& player;
};

/// A mage's shot. It flies straight on, past the place where its target stood.
class Fireball : public engine::Image {
public:
    Fireball(engine::Stage& stage, Vec2 position, Vec2 step);

    const Vec2 step;  ///< per frame
};

/// Flies every fireball, until it hits, is gone for good or is cleaned up.
class Fireballs {
public:
    Fireballs(engine::Runtime& runtime, const RunFlags& run, const WorldLimits& limits);

    /// `speed` is in units per frame.
    Fireball& create(const Battlefield& field, Vec2 start, double speed);
    void cleanUp();
    std::size_t count() const { return zombieBullets.size(); }

private:
    void fly();

    const RunFlags& run;
    const WorldLimits& limits;
    double sightRange;  ///< how far beyond the border a fireball might still be seen
    std::vector<Handle<Fireball>> zombieBullets;
    engine::Subscription frameListener;
};

}  // namespace game
