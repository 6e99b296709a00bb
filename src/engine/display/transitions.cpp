/*
 * Moves node properties from captured starting values towards their targets, once per step.
 * Entries are applied in the order they were started, so a later one overwrites an earlier one.
 * Ending or cancelling only empties an entry's handle; the sweep after the walk removes it, so the
 * list stays valid while callbacks run.
 */
#include "engine/display/transitions.h"

#include <algorithm>

namespace engine {

void Transitions::start(Node& node, Transition transition)
{
    const Millis begin = timers.now() + transition.delay;
    all.push_back({node, std::move(transition), begin});
}

void Transitions::cancelWithin(const Node& ancestor)
{
    // Emptied entries are never advanced again, so a cancelled transition does not run its
    // `onComplete`.
    for (Running& running : all)
        if (running.node && running.node->isWithin(ancestor))
            running.node = {};
}

void Transitions::step()
{
    for (Running& running : all)
        if (running.node && timers.hasReached(running.begin))
            advance(running);
    all.remove_if([](const Running& running) { return !running.node; });
}

void Transitions::advance(Running& running)
{
    Node& node = *running.node;
    const Transition& to = running.transition;
    if (!running.from)
        running.from = Values{node.position, node.scale, node.alpha};
    const Values& from = *running.from;

    const bool finished = !to.repeats && timers.hasReached(running.begin + to.time);
    // A repeating transition of 400 ms is at 0.25 after 900 ms, while a finished one gets exactly
    // 1.
    const double passed = finished ? 1 : std::max(0.0, std::fmod((timers.now() - running.begin) / to.time, 1));
    const double way = to.easing(passed);
    if (to.x)
        node.position.x = std::lerp(from.position.x, *to.x, way);
    if (to.y)
        node.position.y = std::lerp(from.position.y, *to.y, way);
    if (to.alpha)
        node.alpha = std::lerp(from.alpha, *to.alpha, way);
    if (to.scale)
        node.scale = {std::lerp(from.scale.x, *to.scale, way), std::lerp(from.scale.y, *to.scale, way)};

    if (finished) {
        running.node = {};
        if (to.onComplete)
            graveyard.dispatch(to.onComplete);
    }
}

}  // namespace engine
