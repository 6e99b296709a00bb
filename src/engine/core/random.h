#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace engine {

/// The one source of chance: the same seed and the same touches give the same game.
class Random {
public:
    void seed(std::uint64_t value) { generator.seed(value); }

    /// Both bounds are included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(generator); }
    /// From 0 up to, but not including, 1.
    double fraction() { return std::uniform_real_distribution()(generator); }
    const auto& oneOf(const auto& choices)
    {
        return choices[static_cast<std::size_t>(between(0, static_cast<int>(std::size(choices)) - 1))];
    }

private:
    std::mt19937_64 generator;
};

}  // namespace engine
