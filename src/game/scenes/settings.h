#pragma once

#include "game/scenes/scenemodule.h"

namespace game {

/// The way to the privacy policy, to the question about personalised adverts, and to the choice of language.
class SettingsScene : public SceneModule {
public:
    explicit SettingsScene(const SceneContext& context);

private:
    engine::Button& addButton(std::string id, std::string_view label, double fontSize, Vec2 offset,
                              Widgets::Action action);
};

}  // namespace game
