#pragma once

#include "game/scenes/scenemodule.h"

namespace game {

/// The ten bosses with the wins over each, and the goal of a hundred wins over them all.
class BossesScene : public SceneModule {
public:
    explicit BossesScene(const SceneContext& context);
};

}  // namespace game
