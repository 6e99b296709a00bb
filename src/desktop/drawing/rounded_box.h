#pragma once

#include "desktop/drawing/mask.h"

#include <compare>

namespace desktop {

/// The fill or the stroke of a rectangle with rounded corners, in pixels. The width and the height take in the stroke.
struct RoundedBox {
    enum class Layer { fill, stroke };

    Layer layer;
    int width;
    int height;
    double radius;
    double strokeWidth;

    auto operator<=>(const RoundedBox&) const = default;

    /// How far the corners reach along each side. Between them, all rows or columns are alike.
    int cornerSize() const;
    /// Anti-aliased, with `margin` empty pixels around it.
    Mask rasterise(int margin) const;
};

}  // namespace desktop
