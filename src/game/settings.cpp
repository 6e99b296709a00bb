/*
 * Reads the JSON settings file over the built-in defaults, and lists the leaderboards under the
 * ids that were set. `load` fills a fresh object and throws at the first problem, so a caller
 * never gets a half-read one.
 */
#include "game/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace game {

// Only the ids can be set; the titles and formats are fixed here.
std::vector<engine::Leaderboard> Settings::leaderboards() const
{
    using Format = engine::Leaderboard::Format;
    return {{bestTimeLeaderboardId, "Best survival time", Format::milliseconds},
            {highestLevelLeaderboardId, "Highest level", Format::number}};
}

Settings Settings::load(const std::filesystem::path& file)
{
    // Maps each accepted key to its member. A new setting needs an entry here too, or its key is
    // refused as unknown. A key that the file leaves out keeps its default.
    static const std::map<std::string, std::string Settings::*> fields{
        {"savePassphrase", &Settings::savePassphrase},
        {"packageId", &Settings::packageId},
        {"firstAdNetworkGameId", &Settings::firstAdNetworkGameId},
        {"secondAdNetworkAppId", &Settings::secondAdNetworkAppId},
        {"secondAdNetworkInterstitialId", &Settings::secondAdNetworkInterstitialId},
        {"secondAdNetworkRewardedId", &Settings::secondAdNetworkRewardedId},
        {"bestTimeLeaderboardId", &Settings::bestTimeLeaderboardId},
        {"highestLevelLeaderboardId", &Settings::highestLevelLeaderboardId},
        {"privacyPolicyUrl", &Settings::privacyPolicyUrl},
        {"storePageUrl", &Settings::storePageUrl},
        {"probeHost", &Settings::probeHost},
    };
    const auto failure = [&](const std::string& what) {
        return std::runtime_error(fmt::format("the settings file {} {}", file.string(), what));
    };

    std::ifstream in(file);
    // On some platforms a stream opens on a directory without an error, so that case is checked
    // separately.
    if (!in || std::filesystem::is_directory(file))
        throw failure("cannot be read");
    // Without the parser's own message, which would quote the text around the fault, and with it the passphrase.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    // With exceptions turned off, a failed parse yields a discarded value, which is no object
    // either. This one check so covers malformed text, an empty file and valid JSON of another
    // kind, such as an array.
    if (!json.is_object())
        throw failure("does not hold a JSON object");

    Settings settings;
    for (const auto& entry : json.items()) {
        // A misspelt passphrase key that went unnoticed would have every save set aside.
        const auto field = fields.find(entry.key());
        if (field == fields.end())
            throw failure(fmt::format("has the unknown setting \"{}\"", entry.key()));
        // Nothing is converted: a bare number is refused as well.
        if (!entry.value().is_string())
            throw failure(fmt::format("must give \"{}\" as a string", entry.key()));
        settings.*field->second = entry.value().get<std::string>();
    }
    return settings;
}

}  // namespace game
