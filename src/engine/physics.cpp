/*
 * Moves nodes with a Box2D world that is kept in metres, while the nodes stay in content units.
 * Each body has one record, shared by its `Body` handles and the simulation's list, and an empty
 * node in that record is the sign that the body has ended. A step drops the ended bodies, brings
 * Box2D in line with where the nodes are now, lets it step, and adds the distance covered back to
 * the nodes in motion. Contacts that begin on the way go out through `collisions`.
 */
#include "engine/physics.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

// At this scale 60 units per second are 2 metres per second in Box2D.
constexpr double unitsPerMetre = 30;
constexpr float density = 1;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

b2Vec2 toMetres(Vec2 units)
{
    return {static_cast<float>(units.x / unitsPerMetre), static_cast<float>(units.y / unitsPerMetre)};
}

Vec2 toUnits(b2Vec2 metres)
{
    return Vec2{metres.x, metres.y} * unitsPerMetre;
}

std::unique_ptr<b2Shape> makeShape(const BodyDefinition& definition, double rotation)
{
    if (const auto* circle = std::get_if<BodyDefinition::Circle>(&definition.shape)) {
        auto shape = std::make_unique<b2CircleShape>();
        shape->m_radius = static_cast<float>(circle->radius / unitsPerMetre);
        return shape;
    }
    const Rect& box = std::get<Rect>(definition.shape);
    const b2Vec2 half = toMetres(box.size() / 2);
    auto shape = std::make_unique<b2PolygonShape>();
    // The Box2D body keeps angle 0, so the node's turn goes into the polygon itself, for its
    // centre as well as its sides. A centre at (0, -20) on a node turned by 90 degrees ends up at
    // (20, 0).
    shape->SetAsBox(half.x, half.y, toMetres(rotated(box.centre(), rotation)), static_cast<float>(toRadians(rotation)));
    return shape;
}

}  // namespace

struct Body::State {
    Handle<Node> node;  ///< empty once the body has ended
    BodyDefinition definition;
    // Kept although the fixture clones it, because `applyImpulse` works out the mass from it, even
    // before Box2D has the body.
    std::unique_ptr<b2Shape> shape;
    // As last set, in units per second. Box2D's own value is not read back.
    Vec2 velocity{};
    b2Body* simulated = nullptr;  ///< made at the start of the next step, since Box2D is locked during one
    b2Vec2 placeBeforeStep{0, 0};
};

Body::operator bool() const
{
    return state && state->node;
}

Vec2 Body::velocity() const
{
    return *this ? state->velocity : Vec2{};
}

void Body::setVelocity(Vec2 velocity)
{
    if (!*this)
        return;
    // Stored first, since without a Box2D body yet it is `create` that hands the velocity on.
    state->velocity = velocity;
    if (state->simulated != nullptr)
        state->simulated->SetLinearVelocity(toMetres(velocity));
}

void Body::applyImpulse(Vec2 impulse)
{
    if (!*this)
        return;
    b2MassData mass{};
    state->shape->ComputeMass(&mass, density);
    // A box of 30 by 30 units is 1 square metre and so 1 kg, and an impulse of 2 adds 60 units per
    // second.
    setVelocity(state->velocity + impulse / mass.mass * unitsPerMetre);
}

void Body::remove()
{
    if (state)
        state->node = {};
}

class PhysicsWorld::Simulation : private b2ContactListener {
public:
    explicit Simulation(Signal<Node&, Node&>& collisions) : collisions(collisions)
    {
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);
        world.SetContactListener(this);
    }

    ~Simulation() override
    {
        // Handles can outlive the world, and an empty node keeps them from reaching for a Box2D
        // body that went with it.
        for (const auto& body : bodies)
            body->node = {};
    }

    void step()
    {
        // Must come first, because `followNode` uses the node without checking it.
        dropEndedBodies();
        for (const auto& body : bodies)
            followNode(*body);
        // Collision events run inside this call and may add or end bodies. The loop below
        // therefore checks for both a node and a Box2D body.
        world.Step(std::chrono::duration<float>(Steps(1)).count(), velocityIterations, positionIterations);
        // Only those in motion, or Box2D's single precision would make a body at rest creep.
        for (const auto& body : bodies)
            if (body->node && body->simulated != nullptr && body->velocity != Vec2{})
                body->node->position += toUnits(body->simulated->GetPosition() - body->placeBeforeStep);
    }

    std::vector<std::shared_ptr<Body::State>> bodies;
    Vec2 origin;  ///< where Box2D's (0, 0) lies among the nodes

private:
    void dropEndedBodies()
    {
        std::erase_if(bodies, [this](const auto& body) {
            if (!body->node && body->simulated != nullptr)
                world.DestroyBody(body->simulated);
            return !body->node;
        });
    }

    void followNode(Body::State& body)
    {
        body.placeBeforeStep = toMetres(body.node->position - origin);
        if (body.simulated == nullptr)
            create(body);
        else if (body.simulated->GetPosition() != body.placeBeforeStep)
            body.simulated->SetTransform(body.placeBeforeStep, 0);
    }

    void create(Body::State& body)
    {
        b2BodyDef definition;
        definition.type = body.definition.isStatic ? b2_staticBody : b2_dynamicBody;
        definition.fixedRotation = true;
        definition.position = body.placeBeforeStep;
        definition.linearVelocity = toMetres(body.velocity);
        // Box2D holds a bare address. It stays valid because `bodies` owns the record until the
        // pass that destroys the Box2D body.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
        body.simulated = world.CreateBody(&definition);

        b2FixtureDef fixture;
        fixture.shape = body.shape.get();
        fixture.density = density;
        fixture.isSensor = body.definition.isSensor;
        fixture.filter.categoryBits = body.definition.filter.categoryBits;
        fixture.filter.maskBits = body.definition.filter.maskBits;
        body.simulated->CreateFixture(&fixture);
    }

    // Box2D finds contacts before it moves anything, which is what lets a knock-back act in the same step.
    void BeginContact(b2Contact* contact) override
    {
        const auto nodeOf = [](b2Fixture* fixture) {
            return reinterpret_cast<Body::State*>(fixture->GetBody()->GetUserData().pointer)->node.get();
        };
        Node* first = nodeOf(contact->GetFixtureA());
        Node* second = nodeOf(contact->GetFixtureB());
        // An earlier contact of the same step may already have ended either one.
        if (first != nullptr && second != nullptr)
            collisions.send(*first, *second);
    }

    Signal<Node&, Node&>& collisions;
    b2World world{b2Vec2(0, 0)};
};

PhysicsWorld::PhysicsWorld(Graveyard& graveyard)
    : collisions(graveyard), graveyard(graveyard), simulation(std::make_unique<Simulation>(collisions))
{}

// Defined here because deleting `Simulation` needs its complete type.
PhysicsWorld::~PhysicsWorld() = default;

Body PhysicsWorld::addBody(Node& node, const BodyDefinition& definition)
{
    auto state = std::make_shared<Body::State>(Body::State{node, definition, makeShape(definition, node.rotation)});
    simulation->bodies.push_back(state);
    return Body(state);
}

void PhysicsWorld::moveOrigin(Vec2 distance)
{
    // A node that goes from 300 to 270 while the origin goes from 0 to -30 keeps its place in
    // Box2D, so `followNode` leaves its body alone.
    simulation->origin += distance;
}

void PhysicsWorld::step()
{
    // One dispatch around the whole step: nothing that a collision removes is freed under Box2D's feet.
    graveyard.dispatch([this] { simulation->step(); });
}

}  // namespace engine
