/*
 * Each turn takes in all waiting events, then runs the steps that are due and draws once after
 * them. A quit event ends the turn at once, and with it the loop.
 */
#include "desktop/loop.h"

#include "desktop/input.h"

#include <SDL.h>

#include <thread>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds napWhileSuspended{50};

}  // namespace

void Loop::run()
{
    runtime.systemEvents.send(engine::SystemEvent::applicationStart);
    Clock::time_point last = Clock::now();
    // Time is measured from the start of one turn to the start of the next, so work and sleep both
    // count.
    for (Clock::time_point now = last; turn(now - last); last = std::exchange(now, Clock::now()))
        std::this_thread::sleep_until(now + (isSuspended ? napWhileSuspended : pacer.untilNextStep()));
}

bool Loop::turn(std::chrono::nanoseconds elapsed)
{
    const bool wasSuspended = isSuspended;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT)
            return false;
        if (event.type == SDL_WINDOWEVENT)
            handleWindowEvent(event.window);
        else if (!isSuspended || event.type == SDL_KEYUP)
            forwardInput(event, window, runtime);
    }

    // The first turn after a suspension takes no steps either, since its elapsed time still
    // includes the nap.
    const int steps = isSuspended || wasSuspended ? 0 : pacer.stepsAfter(elapsed);
    for (int i = 0; i < steps; ++i)
        runtime.step();
    if (steps > 0) {
        runtime.stage.draw();
        window.present();
    }
    return true;
}

void Loop::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        setSuspended(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setSuspended(false);
        break;
    // The release of a finger or button may now go to another window.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        runtime.stage.cancelTouches();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        runtime.systemEvents.send(engine::SystemEvent::resize);
        break;
    default:
        break;
    }
}

void Loop::setSuspended(bool suspended)
{
    // Several window events can ask for the same state, but only a change reaches the mixer and
    // the game.
    if (std::exchange(isSuspended, suspended) == suspended)
        return;
    mixer.setSuspended(suspended);
    if (suspended)
        runtime.stage.cancelTouches();
    else
        runtime.systemEvents.send(engine::SystemEvent::applicationResume);
}

}  // namespace desktop
