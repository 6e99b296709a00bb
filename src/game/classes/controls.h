#pragma once

#include "engine/runtime.h"
#include "game/classes/analog_stick.h"
#include "game/classes/player.h"
#include "game/data/controls.h"
#include "game/globals.h"

#include <set>

namespace game {

/// Turns the player's input into the hero's animation and facing, and into the direction that the world scrolls by.
/// The game uses the stick. The key mode, with its dash, turns and animates the hero but does not scroll.
class Controls {
public:
    /// In touch mode it puts the stick into `layer`, hidden.
    Controls(engine::Runtime& runtime, Globals& globals, Player& player, engine::Group& layer);

    /// Reads the input at every frame from now on, unless the hero is dead.
    void start();
    void stop() { frameListener.cancel(); }
    void releaseKeys() { heldKeys.clear(); }
    void showStick(bool shown);

    static Vec2 stickPlace(const ScreenEdges& edges) { return {edges.left + 150, edges.bottom - 150}; }
    static constexpr double stickRadius = 100;

private:
    void readStick();
    void readKeys();
    void onKey(const engine::KeyEvent& key);
    void dash();

    engine::Runtime& runtime;
    StickState& state;
    Handle<Player> player;
    Handle<AnalogStick> stick;
    bool isWalking = false;

    std::set<KeyAction> heldKeys;
    Vec2 lastDirection;

    engine::Subscription frameListener;
    engine::Subscription keyListener;
    engine::Subscription dashEnd;
};

}  // namespace game
