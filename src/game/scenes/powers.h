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
    };

    void addTitleBox();
    void addLine(const StatLine& line, const Rect& card);
    void buy(Stat stat);
    void refreshTexts();

    Hero hero;
    Powers powers;
    Handle<engine::Text> totalXp;
    std::vector<Line> lines;
};

}  // namespace game
