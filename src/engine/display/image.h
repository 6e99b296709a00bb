#pragma once

#include "engine/display/node.h"
#include "engine/host/graphics.h"

namespace engine {

/// A still picture, stretched over its `size`.
class Image : public Node {
public:
    Image(Stage& stage, std::string file, Vec2 size, Vec2 position = {});

    const std::string& file() const { return fileName; }

    // Its opacity is multiplied by the node's own when drawn.
    Color tint = white;

protected:
    void draw(Graphics& graphics, const Transform& transform, double opacity) const override;

private:
    // Must stay ahead of `texture`: the constructor moves the name in here and then looks the
    // picture up by it.
    std::string fileName;
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
