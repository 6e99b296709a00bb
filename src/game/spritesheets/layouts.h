#pragma once

#include "engine/display/sheet_layout.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What a figure does during one run of frames.
enum class Action { idle, walk, attack, dying };

/// Consecutive frames that show one action. Their names are the prefix and a number that counts from 0.
struct FrameRun {
    Action action;
    std::string prefix;
    int count;
};

/// Where the frames of one sprite sheet lie in its image, and what each is called.
class SpriteLayout {
public:
    struct Grid {
        int frameWidth;
        int frameHeight;
        int columns;
        int digits = 3;  ///< of the number in a frame's name
    };

    SpriteLayout(const Grid& grid, std::vector<FrameRun> frameRuns);
    /// A sheet of trimmed frames, which follows no grid.
    explicit SpriteLayout(const std::vector<std::pair<std::string, engine::PixelRect>>& namedFrames);

    const engine::SheetLayout& getSheet() const { return sheet; }
    /// The frame's number, counted from 1.
    std::optional<int> getFrameIndex(std::string_view name) const;
    /// The numbers of the frames that show an action, in order. Empty if the sheet has no such run.
    std::vector<int> framesOf(Action action) const;
    const std::vector<FrameRun>& getRuns() const { return runs; }

private:
    engine::SheetLayout sheet;
    std::map<std::string, int, std::less<>> frameIndex;
    std::vector<FrameRun> runs;
};

/// The layout of the image `path` + ".png". Throws `std::out_of_range` for a path that has none.
const SpriteLayout& spriteLayout(const std::string& path);

/// The path of an enemy's or a boss's sheet, from its file name.
std::string enemySheetPath(std::string_view stem);

}  // namespace game
