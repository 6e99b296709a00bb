#pragma once

#include "game/scenes/play/play_scene.h"

namespace game {

/// SURVIVAL: enemies grow stronger with every wave, and the time played is the score.
class GameSurvivorScene : public PlayScene {
public:
    explicit GameSurvivorScene(const SceneContext& context);

private:
    Millis nextWavePause() override;
    void onGameOver() override;

    void countTimeFunction();
    std::chrono::seconds runTime() const { return std::chrono::floor<std::chrono::seconds>(timePlayed); }

    engine::Steps timePlayed{0};  ///< in both runs of the visit, without pauses
    Millis wavePause = 5000ms;
    engine::Subscription clockListener;
};

}  // namespace game
