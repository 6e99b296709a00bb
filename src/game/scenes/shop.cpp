/*
 * Builds a bare menu screen whose only button is the arrow back.
 */
#include "game/scenes/shop.h"

namespace game {

ShopScene::ShopScene(const SceneContext& context) : SceneModule(context)
{
    addBackButton();
}

}  // namespace game
