#pragma once

#include "game/scenes/scenemodule.h"

namespace game {

/// The choice between SURVIVAL and LEVELS, each with the player's progress in it, and the difficulty switch. Every
/// entry offers an interstitial advert.
class KindOfGameScene : public SceneModule {
public:
    explicit KindOfGameScene(const SceneContext& context);

    /// The fanfare of a mode button plays on into the run.
    void didHide() override {}

private:
    engine::Button& addModeButton(std::string id, Edge side, std::string_view label, SceneId mode);
    void addDifficultyButton();
    std::string_view difficultyText() const;
    void toggleDifficulty();

    Handle<engine::Text> easynormalTxt;
};

}  // namespace game
