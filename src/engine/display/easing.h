#pragma once

#include <cmath>
#include <numbers>

namespace engine {

/// Turns the share of a transition's time that has passed into the share of its way.
using Easing = double (*)(double);

namespace easing {

inline double linear(double t)
{
    return t;
}

inline double easeIn(double t)
{
    return t * t * t;
}

inline double easeOut(double t)
{
    return 1 - easeIn(1 - t);
}

inline double easeInOut(double t)
{
    return t * t * (3 - 2 * t);
}

/// Overshoots, and settles like a spring.
inline double elasticOut(double t)
{
    constexpr double period = 0.3;
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi * t / period);
}

/// Reaches the goal halfway through, and comes back.
inline double thereAndBack(double t)
{
    return 1 - std::abs(2 * t - 1);
}

}  // namespace easing
}  // namespace engine
