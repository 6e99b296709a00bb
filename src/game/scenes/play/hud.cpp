/*
 * Draws the run's status display: a panel with health, XP and the mode label, a text in the bottom
 * right corner, and a hint for the stick. The constructor places the parts from the screen's
 * edges, and the show and set methods then change them in place. Health and XP are passed in as
 * totals, since nothing here counts them. Texts are placed again after each change, because their
 * positions depend on their new widths.
 */
#include "game/scenes/play/hud.h"

#include "game/classes/controls.h"
#include "game/data/numbers.h"

#include <algorithm>

namespace game {
namespace {

using engine::Image;
using engine::Text;

constexpr Vec2 panelSize{300, 121};
constexpr Vec2 iconSize{30, 30};
constexpr double iconInset = 25;
constexpr double widestLabel = 245;
constexpr double troughWidthPerHealth = 8;
/// The full bar fills this share of its trough.
constexpr double barShare = 0.9;

// A running transition is dropped first, so that pulses in quick succession do not compete for the
// scale. The node jumps to half size and springs back to 1.
void pulse(engine::Node& node)
{
    node.cancelTransitions();
    node.scale = {0.5, 0.5};
    node.animate({.scale = 1, .time = 2000ms, .easing = engine::easing::elasticOut});
}

}  // namespace

Hud::Hud(engine::Stage& stage, const ScreenEdges& edges, const Visit& visit)
    : Group(stage),
      edges(edges),
      maxHealth(visit.stat(Stat::maximumhp)),
      panel(Rect::around(Vec2{edges.left, edges.top} + panelSize / 1.8, panelSize))
{
    addPanel(visit);
    cornerBox = add<engine::Shape>(Rect{}, engine::Paint{.fill = engine::black.faded(0.8)});
    cornerText = add<Text>("", visit.textStyle(20));
    addStickHint(visit);
}

void Hud::addPanel(const Visit& visit)
{
    add<Image>("assets/images/gui/table.png", panelSize, panel.centre()).alpha = 0.5;

    const Vec2 heart = panel.topLeft() + Vec2{iconInset, iconInset};
    const double troughWidth = troughWidthPerHealth * maxHealth;
    // Dividing by 1.9 instead of 2 leaves a small gap after the heart. A maximum of 10 gives a
    // trough 80 wide, which starts about 2 from the icon's edge.
    const Vec2 trough = heart + Vec2{iconSize.x / 2 + troughWidth / 1.9, 0};
    gameGUIheart = add<Image>("assets/images/gui/heart.png", iconSize, heart);
    gameGUIbghealth = add<Image>("assets/images/gui/bg_bar.png", Vec2{troughWidth, 20}, trough);
    gameGUIhealth = add<Image>("assets/images/gui/bar_4.png", Vec2{0, 17}, trough);
    showHealth(maxHealth);

    xpThunder = add<Image>("assets/images/gui/xp.png", iconSize, Vec2{heart.x, panel.bottom - iconInset});
    xpText = add<Text>("", visit.textStyle(26, widestLabel), xpThunder->position);
    showXp(visit.xpAtEntry());

    surviveorlevelsText = add<Text>("", visit.textStyle(26, widestLabel), panel.centre());
}

void Hud::addStickHint(const Visit& visit)
{
    engine::TextStyle style = visit.textStyle(visit.langTexts.tutorialsticksize);
    style.wrapWidth = edges.acw / 1.4;
    // The hint starts two screen heights below the bottom edge, out of sight, and rises to the
    // level of the stick.
    const Vec2 start{edges.left + 2 * Controls::stickRadius + style.wrapWidth / 1.8, edges.bottom + 2 * edges.ach};
    sticktutTxt = add<Text>(visit.langTexts.tutorialstick, style, start);
    sticktutTxt->animate({.y = Controls::stickPlace(edges).y, .time = 1000ms, .delay = 400ms});
}

void Hud::showHealth(double health)
{
    const double fullWidth = barShare * gameGUIbghealth->size.x;
    gameGUIhealth->size.x = std::clamp(health / maxHealth, 0.0, 1.0) * fullWidth;
    // Moving the centre by half of the missing width keeps the bar's left end still. In a trough
    // of 80 the full bar is 72, so half health is 36 wide and sits 18 left of the centre.
    gameGUIhealth->position.x = gameGUIbghealth->position.x - (fullWidth - gameGUIhealth->size.x) / 2;
}

void Hud::showHurt(double health)
{
    showHealth(health);
    pulse(*surviveorlevelsText);
}

void Hud::showHealed(double health)
{
    showHealth(health);
    for (const Handle<Image>& part : {gameGUIheart, gameGUIhealth, gameGUIbghealth})
        pulse(*part);
}

void Hud::showXp(double heroXP)
{
    xpText->setText("XP: " + numberText(heroXP));
    xpText->position.x = xpThunder->position.x + iconSize.x / 2 + xpText->size.x / 2;
}

void Hud::showXpGain(double heroXP)
{
    showXp(heroXP);
    pulse(*xpText);
    pulse(*xpThunder);
}

void Hud::setModeLabel(std::string_view label)
{
    surviveorlevelsText->setText(label);
    // Half the width would put the text right at the panel's edge; 1.6 leaves a margin of an
    // eighth of the width, or 20 for a label of 160.
    surviveorlevelsText->position.x = panel.left + surviveorlevelsText->size.x / 1.6;
}

void Hud::setCornerText(std::string_view text)
{
    cornerText->setText(text);
    // The box only ever widens, so it does not jitter as the text changes. A text of 100 makes a
    // box of 120, which then stays as it is until a text is wider than that.
    if (cornerText->size.x > cornerBox->size.x)
        fitCornerBox();
}

void Hud::fitCornerBox()
{
    cornerBox->size = cornerText->size * Vec2{1.2, 1.4};
    // Text and box share a centre. Dividing by 1.5 keeps the box off the screen's edges by a sixth
    // of its size, so one 120 wide ends 20 from the right.
    cornerBox->position = cornerText->position = Vec2{edges.right, edges.bottom} - cornerBox->size / 1.5;
}

}  // namespace game
