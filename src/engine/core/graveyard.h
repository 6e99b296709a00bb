#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps removed objects alive until the callback that removed them has returned, and no longer. An object may
/// therefore remove itself from its own handler, and the timers and listeners that it holds end before the next
/// callback runs.
class Graveyard {
public:
    void bury(std::shared_ptr<void> object) { buried.push_back(std::move(object)); }

    /// Every callback of the engine runs through here.
    template <class Callback, class... Arguments>
    void dispatch(const Callback& callback, Arguments&&... arguments)
    {
        ++depth;
        callback(std::forward<Arguments>(arguments)...);
        --depth;
        sweep();
    }

    /// Frees what was buried, unless a callback is running.
    void sweep()
    {
        while (depth == 0 && !buried.empty()) {
            // Moved out first, since a destructor may bury more.
            const auto doomed = std::exchange(buried, {});
        }
    }

private:
    std::vector<std::shared_ptr<void>> buried;
    int depth = 0;
};

}  // namespace engine
