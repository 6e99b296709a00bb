#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb)
    {
        return {(rgb >> 16U & 0xffU) / 255.0, (rgb >> 8U & 0xffU) / 255.0, (rgb & 0xffU) / 255.0};
    }
    constexpr Color faded(double opacity) const { return {r, g, b, a * opacity}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color transparent{0, 0, 0, 0};

}  // namespace engine
