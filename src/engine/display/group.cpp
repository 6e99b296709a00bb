/*
 * Keeps the tree of nodes, in which each node is owned by one group and changes hands through
 * `release` and `adopt`. Drawing and the mark of removal pass from a group down to its children.
 */
#include "engine/display/group.h"

#include <algorithm>

namespace engine {

void Group::insert(Node& node)
{
    if (node.owner != nullptr)
        adopt(node.owner->release(node));
}

void Group::clear()
{
    while (*present && !nodes.empty())
        nodes.back()->remove();
}

void Group::draw(Graphics& graphics, const Transform& transform, double opacity) const
{
    // Opacity multiplies on the way down: 0.5 within 0.5 draws at 0.25.
    for (const auto& node : nodes)
        if (node->isVisible && node->alpha > 0)
            node->draw(graphics, transform.nest(node->toParent()), opacity * node->alpha);
}

void Group::markRemoved()
{
    Node::markRemoved();
    for (const auto& node : nodes)
        node->markRemoved();
}

void Group::adopt(std::unique_ptr<Node> node)
{
    node->owner = this;
    // `markRemoved` has already passed through this group, so a latecomer is marked here.
    if (!*present)
        node->markRemoved();
    nodes.push_back(std::move(node));
}

std::unique_ptr<Node> Group::release(Node& node)
{
    const auto place = std::ranges::find(nodes, &node, &std::unique_ptr<Node>::get);
    // Taken out before the erase, which would otherwise destroy the node.
    std::unique_ptr<Node> released = std::move(*place);
    nodes.erase(place);
    node.owner = nullptr;
    return released;
}

}  // namespace engine
