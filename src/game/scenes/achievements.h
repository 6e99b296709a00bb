#pragma once

#include "game/scenes/scenemodule.h"

namespace game {

/// The twelve achievements in two columns. Those not yet earned are dimmed.
class AchievementsScene : public SceneModule {
public:
    explicit AchievementsScene(const SceneContext& context);

private:
    void addEntry(const Rect& card, std::string_view text, bool isEarned);
};

}  // namespace game
