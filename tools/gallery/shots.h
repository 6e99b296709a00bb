#pragma once

#include "support/play_rig.h"

namespace gallery {

/// One picture of the gallery, and the way to it.
struct Shot {
    std::string name;
    /// Launches the game, on fresh saves, and plays up to the moment of the picture.
    std::function<void(support::PlayRig&, game::Language)> reach;
};

std::vector<Shot> menuShots();
std::vector<Shot> playShots();
std::vector<Shot> serviceShots();

}  // namespace gallery
