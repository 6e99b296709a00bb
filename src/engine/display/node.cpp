/*
 * Answers questions about a node by climbing its chain of owners, so one hidden or shielded group
 * decides for everything beneath it. Changes of order and removal go through the owning group, and
 * do nothing on a node without one. Transitions are handed to the stage, which runs them for the
 * whole tree.
 */
#include "engine/display/node.h"

#include "engine/display/group.h"
#include "engine/display/stage.h"

namespace engine {

void Node::remove()
{
    if (!*present || owner == nullptr)
        return;
    // Marked first, so that handles already read as empty by the time the node leaves its group.
    markRemoved();
    stage.graveyard.bury(owner->release(*this));
}

void Node::toFront()
{
    if (owner != nullptr)
        owner->insert(*this);
}

void Node::toBack()
{
    if (Group* group = owner) {
        std::unique_ptr<Node> self = group->release(*this);
        group->nodes.insert(group->nodes.begin(), std::move(self));
        owner = group;
    }
}

void Node::animate(Transition transition)
{
    stage.transitions.start(*this, std::move(transition));
}

void Node::blink(Millis period)
{
    animate({.alpha = 0, .time = period, .easing = easing::thereAndBack, .repeats = true});
}

void Node::cancelTransitions()
{
    stage.transitions.cancelWithin(*this);
}

Transform Node::toScreen() const
{
    return owner != nullptr ? owner->toScreen().nest(toParent()) : toParent();
}

bool Node::isShown() const
{
    return *present && isVisible && alpha > 0 && (owner == nullptr || owner->isShown());
}

bool Node::acceptsTouches() const
{
    return takesTouches && isShown() && (owner == nullptr || owner->acceptsTouches());
}

bool Node::isWithin(const Node& ancestor) const
{
    return this == &ancestor || (owner != nullptr && owner->isWithin(ancestor));
}

}  // namespace engine
