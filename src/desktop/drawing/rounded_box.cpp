/*
 * Works out how much of each pixel a rounded rectangle covers and stores it as a byte from 0 to
 * 255. Both layers come from one distance test, applied to outlines inset by different amounts.
 */
#include "desktop/drawing/rounded_box.h"

#include "engine/core/geometry.h"

#include <algorithm>

namespace desktop {
namespace {

using engine::Vec2;

/// The share of the pixel at `point` that lies in a rounded rectangle around the origin.
double coverage(Vec2 point, Vec2 halfSize, double radius)
{
    radius = std::max(0.0, std::min({radius, halfSize.x, halfSize.y}));
    const Vec2 beyond{std::abs(point.x) - halfSize.x + radius, std::abs(point.y) - halfSize.y + radius};
    // With half size 10 and radius 4, a point on the middle row at x = 10 has distance 4 and is
    // half covered. At 9.5 it is covered fully, at 10.5 not at all.
    const double distance = beyond.x > 0 && beyond.y > 0 ? beyond.length() : std::max(beyond.x, beyond.y);
    return std::clamp(0.5 + radius - distance, 0.0, 1.0);
}

}  // namespace

int RoundedBox::cornerSize() const
{
    return static_cast<int>(std::ceil(std::max(radius + strokeWidth / 2, strokeWidth)));
}

Mask RoundedBox::rasterise(int margin) const
{
    Mask mask(width + 2 * margin, height + 2 * margin);
    const auto within = [&](Vec2 point, double inset) {
        // Square corners stay square on the outside of the stroke.
        return coverage(point, {width / 2.0 - inset, height / 2.0 - inset},
                        radius > 0 ? radius + strokeWidth / 2 - inset : 0);
    };
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const Vec2 point{x + 0.5 - mask.width / 2.0, y + 0.5 - mask.height / 2.0};
            // The fill ends beneath the middle of the stroke, so no gap shows between them.
            const double covered =
                layer == Layer::fill ? within(point, strokeWidth / 2) : within(point, 0) - within(point, strokeWidth);
            mask.at(x, y) = static_cast<std::uint8_t>(std::lround(covered * 255));
        }
    }
    return mask;
}

}  // namespace desktop
