/*
 * Drives the desktop loop with made-up SDL events and checks what reaches the engine. An event
 * goes into SDL's queue, one turn of the loop takes it out, and a listener or the touch pad writes
 * what arrived to a log that the test compares. Positions pass from window pixels to canvas units
 * on the way: the canvas starts at pixel 100 and a unit is two pixels, so x becomes (x - 100) / 2
 * and y becomes y / 2.
 */
#include "desktop/loop.h"
#include "desktop/paths.h"
#include "desktop/system.h"
#include "engine/display/shape.h"
#include "support/environment.h"
#include "support/scratch_folder.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A canvas of 100 x 100 in a window of 400 x 200, with a node over all of the screen that logs its touches.
class LoopTest : public testing::Test {
protected:
    LoopTest()
    {
        auto& pad = runtime.stage.sceneLayer.add<engine::Shape>(runtime.stage.screen, engine::Paint{});
        pad.onTouch = [this](const engine::Touch& touch) {
            // Indexed by the value of the phase, so the order must follow the enum; at() throws if
            // a phase has no name here.
            constexpr std::array phases{"began", "moved", "ended", "cancelled"};
            log.push_back(fmt::format("{} {:.0f},{:.0f}", phases.at(static_cast<std::size_t>(touch.phase)),
                                      touch.position.x, touch.position.y));
        };
    }

    // A turn of no length handles the event without letting game time pass, so the log is up to
    // date when this returns.
    void send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        loop.turn(0ms);
    }
    void click(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0)
    {
        send({.button = {type, 0, 0, mouse, button, 0, 1, 0, x, y}});
    }
    void moveMouse(int x, int y) { send({.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0}}); }
    // SDL gives finger positions as fractions of the window: 0.75, 0.25 is pixel 300, 50 and so
    // unit 100, 25.
    void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1)
    {
        send({.tfinger = {type, 0, device, id, x, y, 0, 0, 1, 0}});
    }
    void key(Uint32 type, SDL_Scancode place, SDL_Keycode symbol, Uint8 repeat = 0)
    {
        send({.key = {type, 0, 0, 0, repeat, 0, 0, {place, symbol, 0, 0}}});
    }
    void windowEvent(Uint8 what) { send({.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}}); }

    std::vector<std::string> log;
    // Members are built from top to bottom, so both drivers are chosen before the window and the
    // mixer start, and the loop comes after all it refers to.
    support::ScopedVariable videoDriver{"SDL_VIDEODRIVER", "dummy"};
    support::ScopedVariable audioDriver{"SDL_AUDIODRIVER", "dummy"};
    support::ScratchFolder folder;
    Window window{{"test", {100, 100}, 400, 200, false, resourceFolder()}};
    Mixer mixer{resourceFolder()};
    System system{window.metrics(), resourceFolder()};
    engine::Runtime runtime{window.graphics(), mixer, system, folder.path};
    Loop loop{runtime, window, mixer};
};

TEST_F(LoopTest, TheLeftButtonIsAFingerUntilTheWindowLosesFocus)
{
    moveMouse(10, 10);
    click(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    click(SDL_MOUSEBUTTONDOWN, 120, 40);
    moveMouse(500, 40);
    // Losing focus ends the touch where it last was, so the release that follows has no touch left
    // to end and logs nothing.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    click(SDL_MOUSEBUTTONUP, 500, 40);
    EXPECT_THAT(log, ElementsAre("began 10,20", "moved 200,20", "cancelled 200,20"));
}

TEST_F(LoopTest, FingersAreToldApartAndTheirEchoesDropped)
{
    finger(SDL_FINGERDOWN, 0, 0.5, 0.5);
    // SDL marks a mouse event made from a touch with SDL_TOUCH_MOUSEID, and a touch made from the
    // mouse with SDL_MOUSE_TOUCHID. Passing either on would count one press twice.
    click(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 1, 0.75, 0.25);
    finger(SDL_FINGERDOWN, 2, 0.1F, 0.1F, SDL_MOUSE_TOUCHID);
    finger(SDL_FINGERUP, 0, 0.5, 0.5);
    finger(SDL_FINGERMOTION, 1, 1, 1);
    EXPECT_THAT(log, ElementsAre("began 50,50", "began 100,25", "ended 50,50", "moved 150,100"));
}

TEST_F(LoopTest, KeysArriveByNameAndWithoutRepeats)
{
    const auto listener = runtime.keys.listen([&](const engine::KeyEvent& event) {
        log.push_back(event.name + (event.phase == engine::KeyEvent::Phase::down ? " down" : " up"));
    });
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1);
    key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDL_SCANCODE_F5, SDLK_F5);
    // The name follows the place of the key, not its symbol, so W keeps its meaning under a
    // Cyrillic layout.
    key(SDL_KEYDOWN, SDL_SCANCODE_W, U'ц');
    EXPECT_THAT(log, ElementsAre("back down", "back up", "w down"));
}

TEST_F(LoopTest, TimeStandsStillWhileTheWindowIsMinimised)
{
    std::vector<engine::SystemEvent> events;
    loop.turn(20ms);
    // Listens only from here on, so events sent during the first turn stay out of the list.
    const auto listener = runtime.systemEvents.listen([&](engine::SystemEvent event) { events.push_back(event); });
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    loop.turn(1s);
    windowEvent(SDL_WINDOWEVENT_SHOWN);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(loop.turn(20ms));
    // Each turn of 20 ms holds one step of a sixtieth of a second; the minimised second would have
    // added more. Shown and restored together also count as one resumption.
    EXPECT_EQ(runtime.timers.now().count(), 2);
    EXPECT_THAT(events, ElementsAre(engine::SystemEvent::applicationResume));

    system.requestExit();
    EXPECT_FALSE(loop.turn(0ms));
}

}  // namespace
}  // namespace desktop
