#pragma once

#include "game/scenes/play/play_scene.h"

namespace game {

/// LEVELS: enough kills raise the hero's saved level, and play goes on against stronger enemies.
class GameLevelsScene : public PlayScene {
public:
    explicit GameLevelsScene(const SceneContext& context);

private:
    Millis nextWavePause() override;
    void onKill() override;

    void completeLevel();
    void showProgress();
    void showVictory();

    double& currentLevel;
    double killTarget;
    double killCount = 0;
    Millis wavePause = 6000ms;
    Handle<engine::Group> victoryTexts;
};

}  // namespace game
