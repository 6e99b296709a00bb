/*
 * Maps key names to movement and dash actions at compile time. A caller passes a key's name to
 * `actionOfKey`, which searches `keyBindings` from the top and returns the action bound to it, so
 * several names can share one action.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class KeyAction { left, right, up, down, dash };

struct KeyBinding {
    std::string_view key;
    KeyAction action;
};

/// For the key mode of the movement input.
inline constexpr std::array keyBindings{
    KeyBinding{"left", KeyAction::left},
    KeyBinding{"a", KeyAction::left},
    KeyBinding{"right", KeyAction::right},
    KeyBinding{"d", KeyAction::right},
    KeyBinding{"up", KeyAction::up},
    KeyBinding{"w", KeyAction::up},
    KeyBinding{"down", KeyAction::down},
    KeyBinding{"s", KeyAction::down},
    KeyBinding{"space", KeyAction::dash},
    KeyBinding{"enter", KeyAction::dash},
    KeyBinding{"e", KeyAction::dash},
    KeyBinding{"q", KeyAction::dash},
    KeyBinding{"leftControl", KeyAction::dash},
    KeyBinding{"rightControl", KeyAction::dash},
    KeyBinding{"leftShift", KeyAction::dash},
    KeyBinding{"rightShift", KeyAction::dash},
};

// Compares the whole name, case included: "a" gives `left`, but "A" gives nothing. If a name were
// listed twice, the earlier entry would win.
constexpr std::optional<KeyAction> actionOfKey(std::string_view key)
{
    for (const KeyBinding& binding : keyBindings)
        if (binding.key == key)
            return binding.action;
    return std::nullopt;
}

}  // namespace game
