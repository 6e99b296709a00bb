#pragma once

#include "game/scenes/scenemodule.h"

namespace game {

struct StatLine;

/// The chosen hero's eight stats, each with the price of its next upgrade and a button that buys it.
class PowersScene : public SceneModule {
public:
    explicit PowersScene(const SceneContext& context);

    void didShow() override;

private:
    struct Line {
        Stat stat;
        std::string_view label;
        Handle<engine::Text> value;
        Handle<engine::Text> cost;
        double level = 1;  ///< of the stat as last read, which sets its cost
    };

    void addTitleBox();
    void addLine(const StatLine& line, const Rect& card);
    /// Buys one upgrade of the stat, or refuses it with a sound.
    void powerButtonListener(Stat stat);
    /// Shows the stats' values from the table as last read.
    void loadHeroStats();
    /// Shows the XP and the price of each stat's next upgrade, from the table as last read.
    void refreshCostLines();
    /// Takes the XP and the levels from the table, and shows the XP.
    void loadHeroLevels();

    Hero hero;
    Powers powers;
    double availableXPtospend = 0;  ///< the hero's XP as last read
    Handle<engine::Text> totalXp;
    std::vector<Line> lines;
};

}  // namespace game
