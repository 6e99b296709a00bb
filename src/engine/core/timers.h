#pragma once

#include "engine/core/signal.h"
#include "engine/core/time.h"

#include <optional>

namespace engine {

/// The game's clock and the callbacks that wait on it. A timer fires at most once in a step, and never in the step in
/// which it was made.
class Timers {
public:
    using Callback = std::function<void()>;

    explicit Timers(Graveyard& graveyard) : graveyard(graveyard) {}

    Steps now() const { return time; }
    /// Whether the clock has reached a moment, allowing for the rounding of fractional milliseconds.
    bool hasReached(Millis moment) const;

    Subscription after(Millis delay, Callback callback);
    /// Repeats without drift, however the period divides into steps.
    Subscription every(Millis period, Callback callback);

    /// Moves the clock on by one step and fires what is due, the oldest timer first.
    void step();

private:
    struct Timer : Subscription::State {
        Millis due{};
        std::optional<Millis> period;
        Callback callback;
    };

    Subscription add(Millis delay, std::optional<Millis> period, Callback callback);

    Graveyard& graveyard;
    Steps time{0};
    std::vector<std::shared_ptr<Timer>> timers;
};

}  // namespace engine
