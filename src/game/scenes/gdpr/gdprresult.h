#pragma once

#include "game/scenes/context.h"

namespace game {

/// Saves the answer to the consent question and confirms it. The first ad network learns of it at the next launch.
class ConsentResultScene : public engine::Scene {
public:
    ConsentResultScene(const SceneContext& context, Language language, bool consents);
};

}  // namespace game
