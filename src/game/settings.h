#pragma once

#include "engine/host/games_service.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

/// What whoever ships the game may set in a JSON file, under these names. The README describes each.
struct Settings {
    std::string savePassphrase = "Qw!8071mZk&Tp^Lr9*Vx2Nb?Hd6Ya";
    std::string packageId = "com.example.velmoandulmarov";

    std::string firstAdNetworkGameId;
    std::string secondAdNetworkAppId;
    std::string secondAdNetworkInterstitialId = "interstitial";
    std::string secondAdNetworkRewardedId = "rewarded";

    std::string bestTimeLeaderboardId = "best-time";
    std::string highestLevelLeaderboardId = "highest-level";

    std::string privacyPolicyUrl = "assets/privacy.html";  ///< an address, or a file shipped with the game
    std::string storePageUrl;
    std::string probeHost;

    std::vector<engine::Leaderboard> leaderboards() const;

    /// The defaults, changed by what the file says. Throws `std::runtime_error`, with a message for the user that never
    /// quotes a value, when the file cannot be read or is malformed.
    static Settings load(const std::filesystem::path& file);
};

}  // namespace game
