#pragma once

#include "engine/core/timers.h"

namespace desktop {

/// Runs callbacks on a later step, as a service on the far side of a network would. They end with it.
class Deferred {
public:
    explicit Deferred(engine::Timers& timers) : timers(timers) {}

    void post(std::function<void()> callback, engine::Millis delay = {})
    {
        std::erase_if(pending, [](const engine::Subscription& timer) { return !timer.isActive(); });
        pending.push_back(timers.after(delay, std::move(callback)));
    }

private:
    engine::Timers& timers;
    std::vector<engine::Subscription> pending;
};

}  // namespace desktop
