#pragma once

#include "engine/core/time.h"

#include <algorithm>

namespace desktop {

/// Turns the real time that passes into steps of the game, whatever the rate of the display.
class Pacer {
public:
    /// More is not caught up: after a stall the game goes on from where it stood.
    static constexpr int mostStepsAtOnce = 4;

    /// The steps that are due now that this much more time has passed.
    int stepsAfter(std::chrono::nanoseconds elapsed)
    {
        owed += elapsed;
        if (owed < step)
            return 0;
        // A second step waits until it is half a step late. Without that slack a display of about 60 Hz would get now
        // two steps and now none, for as long as its frames end near the moment at which a step falls due.
        const auto steps = std::max<std::int64_t>(1, (owed - step / 2) / step);
        if (steps > mostStepsAtOnce) {
            owed = {};
            return mostStepsAtOnce;
        }
        owed -= steps * step;
        return static_cast<int>(steps);
    }

    std::chrono::nanoseconds untilNextStep() const
    {
        return std::chrono::ceil<std::chrono::nanoseconds>(std::max(step - owed, Exact::zero()));
    }

private:
    using Exact = std::common_type_t<std::chrono::nanoseconds, engine::Steps>;
    static constexpr Exact step = engine::Steps(1);

    Exact owed{};
};

}  // namespace desktop
