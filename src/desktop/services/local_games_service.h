#pragma once

#include "desktop/services/deferred.h"
#include "engine/host/games_service.h"
#include "engine/runtime.h"

namespace desktop {

/// A games service for one player, which keeps its scores and snapshots in a file of the documents folder.
class LocalGamesService : public engine::GamesService {
public:
    LocalGamesService(engine::Runtime& runtime, std::vector<engine::Leaderboard> boards)
        : documents(runtime.documents), stage(runtime.stage), later(runtime.timers), boards(std::move(boards))
    {}

    void start(std::function<void(bool succeeded)> done) override;
    /// The player at the keyboard is always signed in.
    void signIn(bool /*userInitiated*/) override {}

    void submitScore(const std::string& leaderboardId, double score) override;
    void showLeaderboard(const std::string& leaderboardId) override;

    void openSnapshot(const std::string& name, std::function<void(std::optional<SnapshotId>)> done) override;
    std::string readSnapshot(const SnapshotId& id) const override;
    void saveSnapshot(const SnapshotId& id, const std::string& contents, const std::string& description) override;

private:
    engine::Documents& documents;
    engine::Stage& stage;
    Deferred later;
    std::vector<engine::Leaderboard> boards;
};

}  // namespace desktop
