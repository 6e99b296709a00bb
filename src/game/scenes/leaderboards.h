#pragma once

#include "game/scenes/scenemodule.h"

namespace game {

/// Two buttons that open the games service's boards of the best SURVIVAL times and of the highest levels.
class LeaderboardsScene : public SceneModule {
public:
    explicit LeaderboardsScene(const SceneContext& context);

private:
    struct Board;

    void addBoardButton(const Board& board);
};

}  // namespace game
