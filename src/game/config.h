#pragma once

#include "engine/core/geometry.h"

#include <string_view>

namespace game {

inline constexpr std::string_view appName = "Velmo And Ulmarov";
inline constexpr std::string_view appVersion = "1.08";
inline constexpr std::string_view appBuild = "2024.3709";

/// The canvas that every screen is laid out on. The host letterboxes it into the real screen.
inline constexpr engine::Vec2 contentSize{960, 640};

}  // namespace game
