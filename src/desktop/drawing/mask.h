#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

/// How much of each pixel a text or a shape covers, from 0 to 255. It gets its colour when it is drawn.
struct Mask {
    Mask(int width, int height)
        : width(width), height(height), coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    {}

    std::uint8_t& at(int x, int y) { return coverage[y * width + x]; }

    int width;
    int height;
    std::vector<std::uint8_t> coverage;
};

}  // namespace desktop
