#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// How a leaderboard is set up with the service. Higher scores are better.
struct Leaderboard {
    enum class Format { number, milliseconds };

    std::string id;
    std::string title;
    Format format;
};

/// Leaderboards and cloud snapshots. Its callbacks never run inside a call.
class GamesService {
public:
    using SnapshotId = std::string;

    virtual ~GamesService() = default;

    virtual void start(std::function<void(bool succeeded)> done) = 0;
    virtual void signIn(bool userInitiated) = 0;

    virtual void submitScore(const std::string& leaderboardId, double score) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;

    /// Creates the snapshot if it is missing. `done` gets nothing after an error.
    virtual void openSnapshot(const std::string& name, std::function<void(std::optional<SnapshotId>)> done) = 0;
    virtual std::string readSnapshot(const SnapshotId& id) const = 0;
    virtual void saveSnapshot(const SnapshotId& id, const std::string& contents, const std::string& description) = 0;
};

}  // namespace engine
