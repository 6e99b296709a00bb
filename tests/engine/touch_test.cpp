/*
 * Sends touches straight to the stage and checks which node receives each one. Two records tell
 * the story: pads append the phases they receive to `heard`, while buttons and dialog choices
 * write to `log` when they act. A finger is tied to a node from its began to its ended phase, so
 * the order of the calls within a test matters. The later tests change the scene during a press,
 * by hiding, removing or covering nodes.
 */
#include "engine/display/dialog.h"
#include "support/bare_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Touch::Phase;

constexpr Vec2 here{100, 100};
constexpr Vec2 elsewhere{700, 500};

class TouchTest : public support::BareEngine {
protected:
    Button& addButton(Vec2 place, std::function<void()> onRelease)
    {
        const ButtonLook look{.size = {100, 100}, .paint = Paint{}};
        return stage.sceneLayer.add<Button>("button", look, place, std::move(onRelease));
    }
    Node& addPad(Vec2 place)
    {
        Node& pad = addSquare(place);
        pad.onTouch = [this](const Touch& touch) { heard.push_back(touch.phase); };
        return pad;
    }
    void touch(Touch::Phase phase, Vec2 place, int finger = 0) { stage.touch({phase, place, finger}); }
    void tap(Vec2 place, int finger = 0)
    {
        touch(began, place, finger);
        touch(ended, place, finger);
    }

    std::vector<Touch::Phase> heard;
};

TEST_F(TouchTest, ANodeHoldsItsFingerEvenWhenHiddenWhileAnotherFingerTaps)
{
    Node& pad = addPad(here);
    addButton(elsewhere, note("tapped"));

    touch(began, here);
    tap(elsewhere, 1);
    // Hiding comes after the press, so the held finger still reports to the pad from across the
    // stage. The last tap is a new press and finds the pad hidden, hence no second began.
    pad.isVisible = false;
    touch(moved, elsewhere);
    touch(ended, elsewhere);
    tap(here);
    EXPECT_THAT(heard, ElementsAre(began, moved, ended));
    EXPECT_THAT(log, ElementsAre("tapped"));
}

TEST_F(TouchTest, AButtonConsumesItsTouchesAndActsOnlyForTheFirstFinger)
{
    // The pad is added first and lies under the button, so an empty `heard` shows that even the
    // second finger's ignored tap does not fall through.
    addPad(here);
    addButton(here, note("tapped"));

    touch(began, here, 1);
    tap(here, 2);
    EXPECT_THAT(log, IsEmpty());
    touch(ended, here, 1);
    EXPECT_THAT(log, ElementsAre("tapped"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchTest, SlidingOffCancellingOrHidingCallsAPressOff)
{
    Button& button = addButton(here, note("tapped"));
    const std::vector<std::function<void()>> interruptions{
        [&] { touch(moved, elsewhere); }, [&] { stage.cancelTouches(); }, [&] { button.isVisible = false; }};
    for (const auto& interrupt : interruptions) {
        touch(began, here);
        interrupt();
        // The release is back over the button, so only the interruption can be what stops the
        // press from acting.
        touch(ended, here);
        EXPECT_THAT(log, IsEmpty());

        button.isVisible = true;
        tap(here);
        // Emptying the log lets the next interruption start from the same state.
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("tapped"));
    }
}

TEST_F(TouchTest, TouchesFollowTheScaleAndTurnOfAGroup)
{
    auto& group = stage.sceneLayer.add<Group>(Vec2{400, 0});
    group.scale = {2, 2};
    group.rotation = 90;
    // The button's place {100, 0} doubles to {200, 0}, turns to {0, 200} and lands at {400, 200}.
    // Its size doubles too, so it covers x 300 to 500 and y 100 to 300: {510, 200} misses by 10
    // and {490, 290} is just inside.
    group.insert(addButton({100, 0}, note("tapped")));

    tap({500, 0});
    tap({510, 200});
    EXPECT_THAT(log, IsEmpty());
    tap({490, 290});
    EXPECT_THAT(log, ElementsAre("tapped"));
}

TEST_F(TouchTest, AButtonMayRemoveTheGroupThatItAndAHeldNodeAreIn)
{
    const Handle<Group> group = stage.sceneLayer.add<Group>();
    const Handle<Node> pad = addPad(elsewhere);
    group->insert(*pad);
    group->insert(addButton(here, [&, last = std::string("still alive after its removal")] {
        // This removes the button whose callback is running, so the captured string must outlive
        // its own node.
        group.remove();
        log.push_back(last);
    }));

    touch(began, elsewhere, 1);
    tap(here);
    // The pad went with the group while finger 1 was on it, so this release has no receiver.
    touch(ended, elsewhere, 1);
    EXPECT_FALSE(pad);
    EXPECT_THAT(log, ElementsAre("still alive after its removal"));
    EXPECT_THAT(heard, ElementsAre(began));
}

TEST_F(TouchTest, ADialogTakesEveryTouchUntilAChoiceClosesIt)
{
    addPad(here);
    touch(began, here);
    auto& dialog = stage.systemLayer.add<Dialog>(DialogContent{"Exit", "Really?", {{"Yes", note("yes")}}});
    tap(here);
    // The finger that was down before the dialog opened is cancelled, and the new tap never
    // reaches the pad.
    EXPECT_THAT(heard, ElementsAre(began, cancelled));

    const auto& card = dynamic_cast<const Group&>(*dialog.children().back());
    // The dialog's last child is its card and the card's last child is the one choice, so this
    // taps the choice at its place on the screen.
    tap(card.children().back()->toScreen().offset);
    tap(here);
    EXPECT_THAT(log, ElementsAre("yes"));
    EXPECT_THAT(heard, ElementsAre(began, cancelled, began, ended));
}

}  // namespace
}  // namespace engine
