/*
 * Scores and snapshots live in one JSON file, which is read afresh for every use and written back
 * whole after a change. Nothing is cached between calls, so the file is the only state they share.
 * `start` and `openSnapshot` do not touch it; they merely answer on a later step, and do so with
 * success.
 */
#include "desktop/services/local_games_service.h"

#include "desktop/services/leaderboard_view.h"
#include "engine/stored_json.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr const char* fileName = "gamesservice.json";

struct Snapshot {
    std::string contents;
    std::string description;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Snapshot, contents, description)

struct Store {
    std::map<std::string, std::vector<double>> scores;  ///< by leaderboard, the best first
    std::map<std::string, Snapshot> snapshots;
};
// Reading throws if either key is missing, so a field added here makes files saved without it
// unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Store, scores, snapshots)

Store loadStore(engine::Documents& documents)
{
    Store store;
    documents.load(fileName, [&](const std::string& contents) {
        try {
            // A failed parse throws before the assignment, so `store` stays empty.
            store = engine::parseStoredJson(contents).get<Store>();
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

}  // namespace

void LocalGamesService::start(std::function<void(bool)> done)
{
    later.post([done = std::move(done)] { done(true); });
}

void LocalGamesService::submitScore(const std::string& leaderboardId, double score)
{
    Store store = loadStore(documents);
    std::vector<double>& scores = store.scores[leaderboardId];
    // An equal score is listed only once, and the file is then left unwritten.
    if (std::ranges::find(scores, score) != scores.end())
        return;
    scores.push_back(score);
    std::ranges::sort(scores, std::greater());
    // Sorted from the highest down, the list loses its lowest: with 80 to 10 in steps of 10
    // stored, a 5 comes ninth and is dropped.
    scores.resize(std::min(scores.size(), LeaderboardView::mostRows));
    saveStore(documents, store);
}

void LocalGamesService::showLeaderboard(const std::string& leaderboardId)
{
    const auto board = std::ranges::find(boards, leaderboardId, &engine::Leaderboard::id);
    if (board == boards.end())
        return;
    Store store = loadStore(documents);
    // A board without scores gets an empty list here, in this copy only.
    stage.systemLayer.add<LeaderboardView>(*board, store.scores[leaderboardId]);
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
