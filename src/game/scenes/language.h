#pragma once

#include "game/scenes/scenemodule.h"

namespace game {

/// The choice of a language by its flag. Every start passes through it, but it stays open only until a language has
/// been chosen, or when the settings opened it.
class LanguageScene : public SceneModule {
public:
    explicit LanguageScene(const SceneContext& context);

    void didShow() override;

private:
    void choose(Language language);
};

}  // namespace game
