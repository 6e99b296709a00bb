#pragma once

#include "bake/canvas.h"
#include "game/spritesheets/layouts.h"

#include <nlohmann/json.hpp>

namespace bake {

/// How the named parts of a figure move in each action. `art/README.md` describes the files.
class Motion {
public:
    /// Where two files move the same part in the same action, the later one holds.
    explicit Motion(const std::vector<fs::path>& files);

    /// Puts the parts of a drawing at rest into their places for one frame of a run, counted from 0.
    void pose(Drawing& figure, const game::FrameRun& run, int frame) const;

private:
    nlohmann::json actions;
};

}  // namespace bake
