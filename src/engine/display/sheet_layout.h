#pragma once

#include <vector>

namespace engine {

/// A rectangle of an image, in pixels from its top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// How one image is cut into frames. Frames are numbered from 1, in the order of the list.
struct SheetLayout {
    std::vector<PixelRect> frames;
    int contentWidth = 0;
    int contentHeight = 0;

    /// Equal frames that fill rows from the top left, with no gaps.
    static SheetLayout grid(int frameWidth, int frameHeight, int columns, int frameCount)
    {
        const int rows = (frameCount + columns - 1) / columns;
        SheetLayout layout{.frames = {}, .contentWidth = columns * frameWidth, .contentHeight = rows * frameHeight};
        for (int i = 0; i < frameCount; ++i)
            layout.frames.push_back({i % columns * frameWidth, i / columns * frameHeight, frameWidth, frameHeight});
        return layout;
    }
};

}  // namespace engine
