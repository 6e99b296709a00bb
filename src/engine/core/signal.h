#pragma once

#include "engine/core/graveyard.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Owns a listener or a timer, which ends when this is cancelled, replaced or destroyed.
class [[nodiscard]] Subscription {
public:
    struct State {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<State> state) : state(std::move(state)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        cancel();
        state = std::move(other.state);
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel()
    {
        if (state)
            state->active = false;
    }
    bool isActive() const { return state && state->active; }

private:
    std::shared_ptr<State> state;
};

/// An event with any number of listeners, called in the order in which they came. Listeners may come and go while it
/// is sent; a new one first hears the next sending.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    explicit Signal(Graveyard& graveyard) : graveyard(graveyard) {}

    Subscription listen(Listener listener)
    {
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slots.push_back(slot);
        return Subscription(slot);
    }

    void send(Arguments... arguments)
    {
        graveyard.sweep();
        std::erase_if(slots, [](const auto& slot) { return !slot->active; });
        const auto listening = slots;
        for (const auto& slot : listening)
            if (slot->active)
                graveyard.dispatch(slot->listener, arguments...);
    }

private:
    struct Slot : Subscription::State {
        Listener listener;
    };

    Graveyard& graveyard;
    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace engine
