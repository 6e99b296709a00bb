#pragma once

#include "game/scenes/scenemodule.h"

namespace game {

/// The place of a shop to come. It sells nothing, and no button that the player can see leads to it.
class ShopScene : public SceneModule {
public:
    explicit ShopScene(const SceneContext& context);
};

}  // namespace game
