/*
 * Translates SDL's mouse, finger and key events into the engine's touches and named keys. Pointer
 * positions are first brought to window coordinates, then to content units by the window, and go
 * to the stage. Keys go to the runtime by name, and other events are dropped.
 */
#include "desktop/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace desktop {
namespace {

using Phase = engine::Touch::Phase;

// Shared by presses, moves and releases of the mouse, so that they add up to one touch.
constexpr std::int64_t mouseFinger = -1;

struct NamedKey {
    SDL_Keycode code;
    std::string_view name;
};

constexpr std::array namedKeys{
    NamedKey{SDLK_ESCAPE, "back"},      NamedKey{SDLK_AC_BACK, "back"},      NamedKey{SDLK_MENU, "menu"},
    NamedKey{SDLK_APPLICATION, "menu"}, NamedKey{SDLK_VOLUMEUP, "volumeUp"}, NamedKey{SDLK_VOLUMEDOWN, "volumeDown"},
    NamedKey{SDLK_LEFT, "left"},        NamedKey{SDLK_RIGHT, "right"},       NamedKey{SDLK_UP, "up"},
    NamedKey{SDLK_DOWN, "down"},        NamedKey{SDLK_SPACE, "space"},       NamedKey{SDLK_RETURN, "enter"},
    NamedKey{SDLK_KP_ENTER, "enter"},   NamedKey{SDLK_LCTRL, "leftControl"}, NamedKey{SDLK_RCTRL, "rightControl"},
    NamedKey{SDLK_LSHIFT, "leftShift"}, NamedKey{SDLK_RSHIFT, "rightShift"},
};

std::optional<std::string> nameOf(const SDL_Keysym& key)
{
    // The table goes first, by key code, and several codes may share a name.
    if (const auto* named = std::ranges::find(namedKeys, key.sym, &NamedKey::code); named != namedKeys.end())
        return std::string(named->name);
    // Letters go by their place, so that W, A, S and D are there on a Greek or a Russian keyboard too.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return std::string(1, static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A)));
    // `forwardKey` sends nothing for a key without a name.
    return std::nullopt;
}

void forwardKey(const SDL_KeyboardEvent& event, engine::Runtime& runtime)
{
    using enum engine::KeyEvent::Phase;
    // A held key repeats its down event, but the runtime gets only the first.
    if (const auto name = nameOf(event.keysym); name && event.repeat == 0)
        runtime.sendKey({*name, event.type == SDL_KEYDOWN ? down : up});
}

}  // namespace

void forwardInput(const SDL_Event& event, const Window& window, engine::Runtime& runtime)
{
    const auto touch = [&](Phase phase, engine::Vec2 point, std::int64_t finger) {
        const engine::Vec2 position = window.toContent(point);
        // A touch must begin on the game's screen, but its moves and its end pass from anywhere.
        // Otherwise a finger that slid into the black bars would never be lifted for the stage.
        if (phase != Phase::began || runtime.stage.screen.contains(position))
            runtime.stage.touch({phase, position, finger});
    };
    // SDL echoes a finger as a mouse and can echo the mouse as a finger. Only the original counts.
    const auto mouse = [&](Phase phase, const auto& source) {
        // The half moves the point from the corner of the mouse's pixel to its centre.
        if (source.which != SDL_TOUCH_MOUSEID)
            touch(phase, {source.x + 0.5, source.y + 0.5}, mouseFinger);
    };
    const auto finger = [&](Phase phase) {
        // SDL gives finger positions as shares of the window: 0.5 across a window 800 wide is 400.
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            touch(phase, window.size() * engine::Vec2{event.tfinger.x, event.tfinger.y}, event.tfinger.fingerId);
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::began : Phase::ended, event.button);
        break;
    case SDL_MOUSEMOTION:
        mouse(Phase::moved, event.motion);
        break;
    case SDL_FINGERDOWN:
        finger(Phase::began);
        break;
    case SDL_FINGERMOTION:
        finger(Phase::moved);
        break;
    case SDL_FINGERUP:
        finger(Phase::ended);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        forwardKey(event.key, runtime);
        break;
    default:
        break;
    }
}

}  // namespace desktop
