/*
 * Advances the clock in steps and fires the timers that are due. Each timer is shared with its
 * `Subscription`, so cancelling only clears a flag, and `step` drops the timer at its end.
 */
#include "engine/core/timers.h"

namespace engine {

bool Timers::hasReached(Millis moment) const
{
    constexpr Millis roundingSlack{0.001};
    return time + roundingSlack >= moment;
}

Subscription Timers::after(Millis delay, Callback callback)
{
    return add(delay, std::nullopt, std::move(callback));
}

Subscription Timers::every(Millis period, Callback callback)
{
    return add(period, period, std::move(callback));
}

Subscription Timers::add(Millis delay, std::optional<Millis> period, Callback callback)
{
    auto timer = std::make_shared<Timer>();
    timer->due = time + delay;
    timer->period = period;
    timer->callback = std::move(callback);
    timers.push_back(timer);
    return Subscription(timer);
}

void Timers::step()
{
    ++time;
    graveyard.sweep();
    // By index, and only up to the present end: callbacks add timers.
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        // Stays valid when a callback makes `timers` grow, since the vector holds pointers.
        Timer& timer = *timers[i];
        if (!timer.active || !hasReached(timer.due))
            continue;
        // Counted from the last due time, not from now. A period of 25 ms fires at 33.3, 50 and
        // 83.3 ms.
        if (timer.period)
            timer.due += *timer.period;
        else
            timer.active = false;
        graveyard.dispatch(timer.callback);
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->active; });
}

}  // namespace engine
