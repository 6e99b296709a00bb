#pragma once

#include "engine/core/geometry.h"

#include <algorithm>

namespace desktop {

/// Takes the game's screen into a window: scaled evenly until it just fits, and centred.
inline engine::Transform fitInto(const engine::Rect& screen, engine::Vec2 windowSize)
{
    const double scale = std::min(windowSize.x / screen.size().x, windowSize.y / screen.size().y);
    return {.offset = windowSize / 2 - screen.centre() * scale, .scale = {scale, scale}};
}

}  // namespace desktop
