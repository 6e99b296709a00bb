/*
 * Shows one hero's stats on cards in two columns and sells upgrades of them for XP. The
 * constructor builds the lines once with empty texts and then fills them; a purchase only changes
 * those texts. `powers` is the scene's copy of the saved table: a purchase goes through
 * `saves.update`, whose result replaces the copy, and then values, levels and prices are all read
 * from it again.
 */
#include "game/scenes/powers.h"

#include "game/data/numbers.h"
#include "game/data/upgrades.h"

namespace game {

/// What a stat's line is made from.
struct StatLine {
    Stat stat;
    const char* buttonId;
    // The label and its size are pointers to members, so one constant table serves whichever
    // language's texts the scene holds.
    std::string_view GeneralTexts::*label;
    double GeneralTexts::*fontSize;
};

namespace {

using Texts = GeneralTexts;

/// The left column from the top, and then the right one.
constexpr std::array statLines{
    StatLine{Stat::runspeed, "runspeed", &Texts::powerrunningspeed, &Texts::powerrunningspeedsize},
    StatLine{Stat::maximumhp, "maxhp", &Texts::powermaximumhealth, &Texts::powermaximumhealthsize},
    StatLine{Stat::damagepower, "attackpower", &Texts::powerattackpower, &Texts::powerattackpowersize},
    StatLine{Stat::attackrange, "attackrange", &Texts::powerattackrange, &Texts::powerattackrangesize},
    StatLine{Stat::hpregeneration, "healthregen", &Texts::powerhealthregen, &Texts::powerhealthregensize},
    StatLine{Stat::harvesting, "harvesting", &Texts::powerharvesting, &Texts::powerharvestingsize},
    StatLine{Stat::armor, "armor", &Texts::powerarmor, &Texts::powerarmorsize},
    StatLine{Stat::reloadspeed, "reloadspeed", &Texts::powerreloadspeed, &Texts::powerreloadspeedsize},
};

}  // namespace

PowersScene::PowersScene(const SceneContext& context)
    : SceneModule(context), hero(basics.heroOrFirst()), powers(context.saves.read<Powers>())
{
    // The eight cards are laid out even without a chosen hero, and before the lines, so that the
    // texts lie on top of them.
    const std::vector<Rect> cards = widgets.addList(widgets.body(), statLines.size());
    addTitleBox();
    // A stored hero that is none of the ten has no stats to show or to spend on.
    if (basics.chosenHero())
        for (std::size_t index = 0; index < statLines.size(); ++index)
            addLine(statLines.at(index), cards.at(index));
    // This needs the lines to exist. Without a chosen hero there are none, and only the total XP
    // gets a text.
    loadHeroStats();
    refreshCostLines();

    widgets.addCornerButton("heroesscene", texts.powerschangehero, 24,
                            [this] { sceneButtonListener(SceneId::heroes); });
    widgets.addFootnote(texts.powinfoText, texts.powinfoTextsize);
    slideInBackButton();
}

void PowersScene::didShow()
{
    SceneModule::didShow();
    // No sooner, since the screen before this one stops every voice as it goes.
    context.audiomodule.speak(LineKind::sayname, hero, basics.language());
}

void PowersScene::addTitleBox()
{
    const Vec2 middle = widgets.headerCentre();
    widgets.addPanel(Rect::around(middle, {450, 90}));
    // Both texts are limited to 280, so they reach at most 140 to either side of the middle and
    // leave room for the hero, placed at 178.
    view.add<engine::Text>(texts.powerstitle, widgets.lettering(30, 280, Widgets::gold), middle - Vec2{0, 18});
    totalXp = view.add<engine::Text>("", widgets.lettering(25, 280), middle + Vec2{0, 19});
    widgets.addIdleHero(view, hero, middle + Vec2{178, -1});
}

void PowersScene::addLine(const StatLine& line, const Rect& card)
{
    constexpr double padding = 14;
    constexpr double plusSide = 56;
    const double y = card.centre().y;
    const auto addText = [&](double size, engine::Color color, double offset) -> engine::Text& {
        // The text gets what the button and the paddings leave. On a card 300 wide that is 300 -
        // 56 - 35 = 209: the text ends by 223 and the button starts at 230.
        const engine::TextStyle style = widgets.lettering(size, card.size().x - plusSide - 2.5 * padding, color);
        auto& text = view.add<engine::Text>("", style, Vec2{card.left + padding, y + offset});
        text.anchor.x = 0;
        return text;
    };
    lines.push_back({line.stat, texts.*line.label, addText(texts.*line.fontSize, engine::white, -13),
                     addText(20, Widgets::gold, 19)});
    // The listener keeps a reference to `line`, which must therefore outlive the button. The
    // entries of `statLines` do; a temporary would not.
    view.add<engine::Button>(line.buttonId, iconLook("assets/images/gui/button_plus", plusSide),
                             Vec2{card.right - padding - plusSide / 2, y},
                             [this, &line] { powerButtonListener(line.stat); });
}

void PowersScene::powerButtonListener(Stat stat)
{
    // A refusal returns before the save is touched.
    if (!canUpgrade(powers, hero, stat)) {
        context.audiomodule.nosound();
        return;
    }
    context.audiomodule.clicksound();
    // The scene's copy has to be replaced here, or the next check would still count the XP just
    // spent.
    powers = context.saves.update<Powers>([&](Powers& table) { buyUpgrade(table, hero, stat); });
    loadHeroStats();
    refreshCostLines();
}

void PowersScene::loadHeroStats()
{
    for (const Line& line : lines)
        line.value->setText(withNumber(line.label, powers.stat(hero, line.stat)));
}

void PowersScene::refreshCostLines()
{
    // The levels come first, because each price is worked out from the level kept in its line.
    loadHeroLevels();
    for (const Line& line : lines)
        line.cost->setText(withNumber(texts.powerxprequired, upgradeCost(line.level)));
}

void PowersScene::loadHeroLevels()
{
    availableXPtospend = powers.xp(hero);
    totalXp->setText(withNumber(texts.powerstotalxp, availableXPtospend));
    for (Line& line : lines)
        line.level = powers.level(hero, line.stat);
}

}  // namespace game
