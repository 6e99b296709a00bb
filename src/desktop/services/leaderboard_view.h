#pragma once

#include "engine/display/dialog.h"
#include "engine/host/games_service.h"

#include <span>

namespace desktop {

/// One leaderboard on a card over the game: a row for each score, or a line that says there is none, and a button that
/// closes it.
class LeaderboardView : public engine::CardModal {
public:
    static constexpr std::size_t mostRows = 8;

    /// `scores` has the best first.
    LeaderboardView(engine::Stage& stage, const engine::Leaderboard& board, std::span<const double> scores);
};

}  // namespace desktop
