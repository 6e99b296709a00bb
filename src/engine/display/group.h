#pragma once

#include "engine/display/node.h"

#include <vector>

namespace engine {

/// A node that owns other nodes and draws them in order, the last on top. They move, scale and fade with it.
class Group : public Node {
public:
    explicit Group(Stage& stage, Vec2 place = {}) : Node(stage) { position = place; }

    /// Makes a node on top of the others. `T`'s constructor gets the stage and then `arguments`.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        auto node = std::make_unique<T>(stage, std::forward<Arguments>(arguments)...);
        T& added = *node;
        adopt(std::move(node));
        return added;
    }

    /// Moves a node here from the group that it is in, on top of the others. Its `position` stays as it is.
    void insert(Node& node);
    /// Removes everything in it.
    void clear();
    const std::vector<std::unique_ptr<Node>>& children() const { return nodes; }

protected:
    void draw(Graphics& graphics, const Transform& transform, double opacity) const override;
    void markRemoved() override;

private:
    friend class Node;
    friend class Stage;

    void adopt(std::unique_ptr<Node> node);
    std::unique_ptr<Node> release(Node& node);

    std::vector<std::unique_ptr<Node>> nodes;
};

}  // namespace engine
