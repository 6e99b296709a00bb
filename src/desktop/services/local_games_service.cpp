#include "desktop/services/local_games_service.h"

#include "engine/display/dialog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace desktop {
namespace {

constexpr const char* fileName = "gamesservice.json";
constexpr std::size_t scoresKept = 8;

struct Snapshot {
    std::string contents;
    std::string description;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Snapshot, contents, description)

struct Store {
    std::map<std::string, std::vector<double>> scores;  ///< by leaderboard, the best first
    std::map<std::string, Snapshot> snapshots;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Store, scores, snapshots)

Store loadStore(engine::Documents& documents)
{
    Store store;
    documents.load(fileName, [&](const std::string& contents) {
        try {
            store = nlohmann::json::parse(contents).get<Store>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    });
    return store;
}

void saveStore(engine::Documents& documents, const Store& store)
{
    documents.save(fileName, nlohmann::json(store).dump());
}

std::string ranking(const std::vector<double>& scores, engine::Leaderboard::Format format)
{
    if (scores.empty())
        return "No scores yet. Play, and be the first!";
    std::vector<std::string> lines;
    for (const double score : scores) {
        const bool isTime = format == engine::Leaderboard::Format::milliseconds;
        lines.push_back(fmt::format("#{}      {}", lines.size() + 1,
                                    isTime ? engine::clockText(engine::Millis(score)) : fmt::format("{:.0f}", score)));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

void LocalGamesService::start(std::function<void(bool)> done)
{
    later.post([done = std::move(done)] { done(true); });
}

void LocalGamesService::submitScore(const std::string& leaderboardId, double score)
{
    Store store = loadStore(documents);
    std::vector<double>& scores = store.scores[leaderboardId];
    if (std::ranges::find(scores, score) != scores.end())
        return;
    scores.push_back(score);
    std::ranges::sort(scores, std::greater());
    scores.resize(std::min(scores.size(), scoresKept));
    saveStore(documents, store);
}

void LocalGamesService::showLeaderboard(const std::string& leaderboardId)
{
    const auto board = std::ranges::find(boards, leaderboardId, &engine::Leaderboard::id);
    if (board == boards.end())
        return;
    const std::string message = ranking(loadStore(documents).scores[leaderboardId], board->format);
    stage.systemLayer.add<engine::Dialog>(engine::DialogContent{board->title, message, {{"Close"}}});
}

void LocalGamesService::openSnapshot(const std::string& name, std::function<void(std::optional<SnapshotId>)> done)
{
    // A snapshot that was never saved reads as empty, which is all that creating it would achieve.
    later.post([name, done = std::move(done)] { done(name); });
}

std::string LocalGamesService::readSnapshot(const SnapshotId& id) const
{
    return loadStore(documents).snapshots[id].contents;
}

void LocalGamesService::saveSnapshot(const SnapshotId& id, const std::string& contents, const std::string& description)
{
    Store store = loadStore(documents);
    store.snapshots[id] = {contents, description};
    saveStore(documents, store);
}

}  // namespace desktop
