#pragma once

#include "engine/core/signal.h"
#include "engine/display/image.h"
#include "game/vocabulary.h"

namespace game {

/// The pulsing hand that points at what the player should try next.
class HintHand : public engine::Image {
public:
    HintHand(engine::Stage& stage, Vec2 position);

    /// After the delay it fades in, unless it is opaque already, and pulses from then on.
    void startHandGesture(Millis delay);
    void stopHandGesture() { timer.cancel(); }

private:
    void pulse();

    engine::Subscription timer;
};

}  // namespace game
