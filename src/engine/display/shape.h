#pragma once

#include "engine/display/node.h"
#include "engine/host/graphics.h"

namespace engine {

/// A rectangle. With rounded corners it is a panel, and with corners of half its side a circle.
class Shape : public Node {
public:
    Shape(Stage& stage, const Rect& area, const Paint& paint) : Node(stage), paint(paint)
    {
        position = area.centre();
        size = area.size();
    }

    Paint paint;

protected:
    void draw(Graphics& graphics, const Transform& transform, double opacity) const override
    {
        graphics.drawRect(
            box(), {paint.fill.faded(opacity), paint.cornerRadius, paint.stroke.faded(opacity), paint.strokeWidth},
            transform);
    }
};

}  // namespace engine
