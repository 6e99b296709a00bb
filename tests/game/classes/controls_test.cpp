/*
 * Plays the hero's controls through a launched game, once with the touch stick and once with keys.
 * A test first picks the control type with startWith, then feeds in pushes or key events and lets
 * the runtime step before it looks at the result. The stick's own readings, the shared stick state
 * in the globals and the hero's facing, sequence and velocity are checked against each other.
 */
#include "game/classes/controls.h"
#include "support/playthrough.h"

namespace game {
namespace {

using Side = StickState::Side;
using SideY = StickState::SideY;

class Steering : public support::Playthrough {
protected:
    void startWith(ControlsType type)
    {
        launchToMenu();
        // The type is set after the launch, which provides the context, and before the level is
        // entered.
        context().globals.controlsType = type;
        enter(support::Mode::levels);
        startRun();
    }

    AnalogStick& stick() { return *all<AnalogStick>().at(0); }
    void key(const std::string& name, engine::KeyEvent::Phase phase)
    {
        runtime().sendKey({name, phase});
        // Each key event gets a step of its own, so two calls in a row are never seen as
        // simultaneous.
        runtime().step();
    }
};

TEST_F(Steering, EveryAngleOfTheStickNamesADiagonal)
{
    struct Case {
        Vec2 push;
        int angle;
        Side side;
        SideY sideY;
    };
    startWith(ControlsType::touchControlsOn);
    for (const Case& row : {
             // Angles run clockwise from straight up and are rounded up to whole degrees: {-0.007,
             // 1} lies at about 180.4 and gives 181, and {-0.014, -1} at about 359.2 gives 360.
             // That 360 counts as right, like 0, although the push leans left.
             Case{{0, -1}, 0, Side::right, SideY::up},
             Case{{3, 0}, 90, Side::right, SideY::up},
             Case{{0, 0.2}, 180, Side::right, SideY::down},
             Case{{-0.007, 1}, 181, Side::left, SideY::down},
             Case{{-1, 0}, 270, Side::left, SideY::up},
             Case{{-0.014, -1}, 360, Side::right, SideY::up},
         }) {
        SCOPED_TRACE(row.angle);
        pushStick(row.push);
        runtime().step();
        EXPECT_EQ(stick().getAngle(), row.angle);
        // A push longer than 1, such as {3, 0}, counts as full deflection.
        EXPECT_NEAR(stick().getPercent(), std::min(row.push.length(), 1.0), 1e-9);
        EXPECT_EQ(context().globals.stick.playrSide, row.side);
        EXPECT_EQ(context().globals.stick.playrSideY, row.sideY);
        EXPECT_EQ(player().scale.x, row.side == Side::left ? -0.6 : 0.6);
    }
}

TEST_F(Steering, TheThumbIsGrabbedWithoutAJumpAndSpringsBackInThreeTicks)
{
    startWith(ControlsType::touchControlsOn);
    const Vec2 offCentre = stick().position + Vec2{30, 10};
    press(offCentre);
    // Dragging to the very point of the press gives distance 0, so movement is measured from where
    // the thumb was grabbed and not from the stick's centre.
    drag(offCentre);
    EXPECT_EQ(stick().getDistance(), 0);
    drag(offCentre + Vec2{150, 0});
    runtime().step();
    EXPECT_EQ(player().sequence(), "walk");

    release(offCentre + Vec2{150, 0});
    // Each tick leaves 15% of the distance: 15 × 0.15 = 2.25. The next would be 0.3375 but is
    // expected to be 0, which ends the spring. The stick stays active, and keeps its angle, until
    // that last tick.
    for (const double distance : {15.0, 2.25, 0.0}) {
        EXPECT_TRUE(context().globals.stick.joystickActive);
        wait(33ms);
        EXPECT_NEAR(stick().getDistance(), distance, 1e-9);
        EXPECT_EQ(stick().getAngle(), 90);
    }
    EXPECT_FALSE(context().globals.stick.joystickActive);
    EXPECT_EQ(player().sequence(), "idle");
}

TEST_F(Steering, TheKeyModeTurnsTheHeroAndDashesButDoesNotScroll)
{
    using enum engine::KeyEvent::Phase;
    startWith(ControlsType::touchControlsOff);
    key("space", down);
    EXPECT_TRUE(player().canDash) << "no dash from a standstill";

    key("a", down);
    EXPECT_EQ(player().scale.x, -1);
    EXPECT_EQ(player().sequence(), "walk");
    // Both directions are held now and cancel out; letting go of one below leaves the other in
    // force.
    key("d", down);
    EXPECT_EQ(player().sequence(), "idle");
    key("a", up);
    EXPECT_EQ(player().scale.x, 1);

    key("leftShift", down);
    EXPECT_GT(player().body.velocity().x, 0);
    // The dash itself is over after 550 ms, but the next is allowed only about 600 ms after the
    // start.
    wait(550ms);
    EXPECT_EQ(player().body.velocity(), Vec2{});
    EXPECT_FALSE(player().canDash);
    wait(50ms);
    EXPECT_TRUE(player().canDash);
    EXPECT_EQ(heroTravel(), Vec2{});
}

TEST_F(Steering, KeysLetGoDuringADashKeepItsWayForTheNext)
{
    using enum engine::KeyEvent::Phase;
    startWith(ControlsType::touchControlsOff);
    key("d", down);
    key("space", down);
    key("d", up);
    wait(600ms);
    ASSERT_TRUE(player().canDash);
    // No direction key is held here, so the way to the right can only come from the key released
    // during the first dash.
    key("e", down);
    EXPECT_GT(player().body.velocity().x, 0);
    EXPECT_FALSE(player().canDash);

    // Keys let go while walking leave no way to dash.
    wait(600ms);
    key("d", down);
    key("d", up);
    key("q", down);
    // Still being able to dash shows that the last key press started none.
    EXPECT_TRUE(player().canDash);
}

}  // namespace
}  // namespace game
