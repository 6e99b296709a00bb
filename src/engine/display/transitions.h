#pragma once

#include "engine/core/timers.h"
#include "engine/display/node.h"

#include <list>

namespace engine {

/// Runs the transitions that `Node::animate` starts.
class Transitions {
public:
    Transitions(const Timers& timers, Graveyard& graveyard) : timers(timers), graveyard(graveyard) {}

    void start(Node& node, Transition transition);
    void cancelWithin(const Node& ancestor);
    void step();

private:
    struct Values {
        Vec2 position;
        Vec2 scale;
        double alpha;
    };
    struct Running {
        Handle<Node> node;  ///< empty once it has ended
        Transition transition;
        Millis begin;
        std::optional<Values> from{};
    };

    void advance(Running& running);

    const Timers& timers;
    Graveyard& graveyard;
    std::list<Running> all;  ///< a list, since completions start new transitions while it is walked
};

}  // namespace engine
