#pragma once

namespace game {

/// A value that follows `actual` smoothly.
struct Smoother {
    explicit Smoother(double start) : actual(start), eased(start) {}

    /// Closes this share of the gap.
    void ease(double factor) { eased += (actual - eased) * factor; }

    double actual;
    double eased;
};

}  // namespace game
