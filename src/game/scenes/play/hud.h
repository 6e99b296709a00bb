#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/shape.h"
#include "game/globals.h"
#include "game/scenes/play/visit.h"

namespace game {

/// The panel with health, XP and the mode's label, the box in the bottom right corner, and the hint beside the stick.
class Hud : public engine::Group {
public:
    Hud(engine::Stage& stage, const ScreenEdges& edges, const Visit& visit);

    void showHealth(double health);
    void showHurt(double health);
    void showHealed(double health);
    void showXpGain(double heroXP);
    void setModeLabel(std::string_view label);

    void setCornerText(std::string_view text);
    /// Sizes the box to what it says now.
    void fitCornerBox();
    void hideStickHint() { sticktutTxt->alpha = 0; }

private:
    void addPanel(const Visit& visit);
    void addStickHint(const Visit& visit);
    void showXp(double heroXP);

    const ScreenEdges& edges;
    double maxHealth;
    Rect panel;
    Handle<engine::Image> gameGUIheart;
    Handle<engine::Image> gameGUIbghealth;
    Handle<engine::Image> gameGUIhealth;
    Handle<engine::Image> xpThunder;
    Handle<engine::Text> xpText;
    Handle<engine::Text> surviveorlevelsText;
    Handle<engine::Shape> cornerBox;
    Handle<engine::Text> cornerText;
    Handle<engine::Text> sticktutTxt;
};

}  // namespace game
