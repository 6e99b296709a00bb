#pragma once

#include <cmath>
#include <numbers>

namespace engine {

/// A place, a size or a direction in content units. x grows to the right and y downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    bool operator==(const Vec2&) const = default;

    double length() const { return std::sqrt(x * x + y * y); }
    /// The same direction at length 1. No direction at all counts as "to the right".
    Vec2 direction() const { return length() > 0 ? *this / length() : Vec2{1, 0}; }
};

constexpr double toRadians(double degrees)
{
    return degrees / 180 * std::numbers::pi;
}

constexpr double toDegrees(double radians)
{
    return radians / std::numbers::pi * 180;
}

inline Vec2 rotated(Vec2 vector, double degreesClockwise)
{
    if (degreesClockwise == 0)
        return vector;
    const double cos = std::cos(toRadians(degreesClockwise));
    const double sin = std::sin(toRadians(degreesClockwise));
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect at(Vec2 topLeft, Vec2 size)
    {
        return {topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
    }
    static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

    constexpr Vec2 topLeft() const { return {left, top}; }
    constexpr Vec2 size() const { return {right - left, bottom - top}; }
    constexpr Vec2 centre() const { return topLeft() + size() / 2; }
    constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    constexpr bool contains(Vec2 point) const
    {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }
    constexpr bool overlaps(const Rect& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool operator==(const Rect&) const = default;
};

/// Scales, then turns, then moves. It cannot shear, so a turned object must not sit in an unevenly scaled group.
struct Transform {
    Vec2 offset{};
    Vec2 scale{1, 1};
    double rotation = 0;  ///< degrees clockwise

    Vec2 apply(Vec2 point) const { return offset + rotated(point * scale, rotation); }
    Vec2 undo(Vec2 point) const { return rotated(point - offset, -rotation) * Vec2{1 / scale.x, 1 / scale.y}; }
    /// The transform of a child of this one.
    Transform nest(const Transform& child) const
    {
        return {apply(child.offset), scale * child.scale, rotation + child.rotation};
    }
    /// The smallest upright rectangle around the transformed one.
    Rect enclose(const Rect& rect) const
    {
        const Vec2 across = rotated({rect.size().x * scale.x, 0}, rotation);
        const Vec2 down = rotated({0, rect.size().y * scale.y}, rotation);
        return Rect::around(apply(rect.centre()),
                            {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
    }
};

}  // namespace engine
