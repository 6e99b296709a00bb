/*
 * Checks the physics world through the nodes its bodies move and the collisions it reports. The
 * fixture steps the world whenever the runtime announces a physics step, so step() advances both
 * together. Balls have a radius of 30 units and therefore meet when their centres are less than
 * about 60 apart. Collisions are reported without pushing the balls apart, so a moving one passes
 * straight through.
 */
#include "engine/physics.h"
#include "support/bare_engine.h"

namespace engine {
namespace {

class PhysicsTest : public support::BareEngine {
protected:
    // The first number says what the ball is and the second what it meets. A pair must agree both
    // ways: {1, 2} meets {2, 1} but not {4, 1}.
    Body addBall(Node& node, CollisionFilter filter = {1, 1})
    {
        return world.addBody(node, {.shape = BodyDefinition::Circle{30}, .filter = filter});
    }

    PhysicsWorld world{runtime.graveyard};
    // Declared after the world it steps, so it is destroyed first and can't call a world that is
    // gone.
    Subscription stepping = runtime.physicsStep.listen([this] { world.step(); });
};

TEST_F(PhysicsTest, BodiesMoveInUnitsASecondAndMeetOnlyWhatTheirFiltersAllow)
{
    Node& shot = addSquare();
    Node& target = addSquare({200, 0});
    addBall(shot, {1, 2}).setVelocity({300, 0});
    addBall(addSquare({100, 0}), {4, 1});
    addBall(target, {2, 1});
    // Kept as sets because the order of the two nodes in a report doesn't matter.
    std::vector<std::set<Node*>> met;
    const auto listener = world.collisions.listen([&](Node& a, Node& b) { met.push_back({&a, &b}); });

    step(60);
    EXPECT_NEAR(shot.position.x, 300, 0.01);
    EXPECT_THAT(met, testing::ElementsAre(std::set{&shot, &target}));
}

TEST_F(PhysicsTest, AStaticBodyScrolledWithTheOriginMeetsOneThatStaysAsSoonAsTheyOverlap)
{
    Node& hero = addSquare();
    Node& drop = addSquare({205, 0});
    addBall(hero);
    world.addBody(drop, {.shape = BodyDefinition::Circle{30}, .filter = {1, 1}, .isStatic = true});
    std::vector<double> metAt;
    const auto listener = world.collisions.listen([&](Node&, Node&) { metAt.push_back(drop.position.x); });

    for (int i = 0; i < 40; ++i) {
        drop.position.x -= 10;
        // The node and the origin move by the same amount, so the static body scrolls along while
        // the hero keeps its place on the screen.
        world.moveOrigin({-10, 0});
        step(1);
    }
    // The centres are 65 apart after 14 rounds and 55 after 15, the first overlap. The later
    // rounds carry the drop right past the hero without a second report.
    EXPECT_THAT(metAt, testing::ElementsAre(55));
    EXPECT_EQ(hero.position, Vec2{});
}

TEST_F(PhysicsTest, ACollisionMayRemoveItsNodesAndAddBodies)
{
    Node& shot = addSquare();
    const Body shotBody = addBall(shot, {1, 2});
    // Both neighbours overlap the shot in the same step, so the first report removes a node that
    // the second one would still name.
    addBall(addSquare({10, 0}), {2, 1});
    addBall(addSquare({-10, 0}), {2, 1});
    Handle<Node> drop;
    int hits = 0;
    const auto listener = world.collisions.listen([&](Node& a, Node& b) {
        ++hits;
        a.remove();
        b.remove();
        drop = addSquare({500, 0});
        addBall(*drop).setVelocity({60, 0});
    });

    step(2);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(shotBody);
    // The ball was added during the first step and moves only in the second: 60 units a second for
    // one step is one unit.
    EXPECT_NEAR(drop->position.x, 501, 0.01);
}

TEST_F(PhysicsTest, AKnockBackActsBeforeAFrameListenerCanOverwriteIt)
{
    Node& enemy = addSquare();
    Body body = addBall(enemy);
    addBall(addSquare({10, 0}));
    const auto steering = runtime.enterFrame.listen([&] { body.setVelocity({}); });
    // The ball has a radius of one metre, so this gives it two metres a second.
    const auto listener = world.collisions.listen([&](Node&, Node&) { body.applyImpulse({-2 * std::numbers::pi, 0}); });

    step(5);
    // Two metres a second are 60 units, or one unit a step. The push acts for exactly one step
    // before steering stops the body; had steering come first, the enemy would still be at 0.
    EXPECT_NEAR(enemy.position.x, -1, 0.001);
}

}  // namespace
}  // namespace engine
