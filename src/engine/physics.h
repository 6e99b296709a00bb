#pragma once

#include "engine/core/signal.h"
#include "engine/display/node.h"

#include <cstdint>
#include <variant>

namespace engine {

/// Two bodies touch only if the category of each has a bit in common with the mask of the other.
struct CollisionFilter {
    std::uint16_t categoryBits = 0;
    std::uint16_t maskBits = 0;
};

struct BodyDefinition {
    struct Circle {
        double radius;
    };

    /// In the node's coordinates, turned with it as it is now but never scaled with it.
    std::variant<Circle, Rect> shape;
    CollisionFilter filter{};
    bool isSensor = true;
    bool isStatic = false;  ///< only ever moved by hand, which costs a step next to nothing; two such never touch
};

/// A figure's box, moved so that its bottom edge lies on the figure's anchor, which is where shots are aimed.
constexpr Rect standingOnAnchor(const Rect& box)
{
    return {box.left, box.top - box.bottom, box.right, 0};
}

/// The motion of a node that the physics world moves. It lasts as long as the node, or until `remove`. An empty one
/// ignores every call.
class Body {
public:
    struct State;

    Body() = default;
    explicit Body(std::shared_ptr<State> state) : state(std::move(state)) {}

    explicit operator bool() const;
    /// In units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// In newton-seconds. Given during a collision event, it already moves the body in that step.
    void applyImpulse(Vec2 impulse);
    void remove();

private:
    std::shared_ptr<State> state;
};

/// A world without gravity whose bodies never turn or sleep. A node can still be moved by hand; its body follows.
/// Bodies may be added and removed at any time, from a collision event too.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Graveyard& graveyard);
    ~PhysicsWorld();

    Body addBody(Node& node, const BodyDefinition& definition);
    /// Says that most nodes have just been moved by hand by this much, which spares moving each of their bodies.
    void moveOrigin(Vec2 distance);
    /// Moves everything on by one step.
    void step();

    /// Two bodies have begun to touch.
    Signal<Node&, Node&> collisions;

private:
    class Simulation;

    Graveyard& graveyard;
    std::unique_ptr<Simulation> simulation;
};

}  // namespace engine
