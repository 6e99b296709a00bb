#pragma once

#include "engine/display/button.h"
#include "game/config.h"
#include "game/vocabulary.h"

/// The plain look that the two consent screens share.
namespace game::gdpr {

inline constexpr double centreX = contentSize.x / 2;
inline constexpr double bodyWidth = 900;

inline constexpr engine::Color paper = engine::Color::hex(0xfbf5ef);
inline constexpr engine::Color ink = engine::Color::hex(0x2b1b33);
inline constexpr engine::Color accent = engine::Color::hex(0x494d7e);

inline engine::ButtonLook filledButton(std::string_view label, double fontSize, Vec2 size)
{
    return {.size = size,
            .paint = engine::Paint{.fill = accent, .cornerRadius = 14},
            .label = std::string(label),
            .labelStyle = {.font = {engine::systemFont, fontSize}}};
}

}  // namespace game::gdpr
