#pragma once

#include "engine/display/node.h"

namespace game {

// The engine's words that nearly every line of the game needs.
using engine::Handle;
using engine::Millis;
using engine::Rect;
using engine::Vec2;
using namespace std::chrono_literals;

}  // namespace game
