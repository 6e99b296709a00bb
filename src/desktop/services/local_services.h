#pragma once

#include "desktop/services/local_ad_networks.h"
#include "desktop/services/local_games_service.h"

namespace desktop {

/// What the desktop offers in place of a phone's online services. None of them uses the network.
struct LocalServices {
    LocalServices(engine::Runtime& runtime, std::vector<engine::Leaderboard> boards)
        : firstAdNetwork(runtime), secondAdNetwork(runtime), gamesService(runtime, std::move(boards))
    {}

    LocalPlacementNetwork firstAdNetwork;
    LocalUnitNetwork secondAdNetwork;
    LocalGamesService gamesService;
};

}  // namespace desktop
