#pragma once

#include "game/scenes/scenemodule.h"

namespace game {

/// The ten heroes in a grid. A touch frames one, lets it say its name, and saves the choice at once.
class HeroesScene : public SceneModule {
public:
    explicit HeroesScene(const SceneContext& context);

private:
    void choose(Hero hero);
    void moveFrameTo(Hero hero);

    Handle<engine::Node> frame;
    std::vector<Vec2> places;  ///< of the portraits, in the order of `Hero`
};

}  // namespace game
