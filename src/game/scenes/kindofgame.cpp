#include "game/scenes/kindofgame.h"

#include "game/data/numbers.h"
#include "game/modules/adverts.h"

namespace game {
namespace {

constexpr Vec2 captionPlace{0, 38};
constexpr Vec2 fingertipOnButton{110, Widgets::modeButtonSize.y / 4};

}  // namespace

KindOfGameScene::KindOfGameScene(const SceneContext& context) : SceneModule(context)
{
    context.globals.run.gameActive = true;
    const auto levels = context.saves.read<Levels>();
    const double level = levels.level(basics.heroOrFirst());

    addModeButton("gamesurvival", Edge::left, texts.kindsurvival, SceneId::gamesurvivor)
        .add<engine::Text>(std::string(texts.kindbesttime) + engine::clockText(levels.bestTime()),
                           widgets.lettering(texts.kindbesttimesize, 350, Widgets::gold), captionPlace);

    auto& levelsButton = addModeButton("gamelevels", Edge::right, texts.kindlevels, SceneId::gamelevels);
    levelsButton.add<engine::Text>(withNumber(texts.kindlevel, level), widgets.lettering(25, 210, Widgets::gold),
                                   captionPlace);
    widgets.addIdleHero(levelsButton, basics.heroOrFirst(), {-145, 0});

    addDifficultyButton();
    widgets.addFootnote(texts.asteriskText, texts.asteriskTextsize);
    slideInBackButton(Edge::left);

    const bool hasSurvived = levels.bestTime() >= 1s;
    const Vec2 fingertip = widgets.modeButtonPlace(hasSurvived ? Edge::right : Edge::left) + fingertipOnButton;
    addHintHand(hasSurvived && level > 1 ? std::nullopt : std::optional(fingertip), 2000ms);

    context.adverts.showInterstitial();
}

engine::Button& KindOfGameScene::addModeButton(std::string id, Edge side, std::string_view label, SceneId mode)
{
    const engine::ButtonLook look = widgets.woodenLook(Widgets::modeButtonSize, label, 40, {0, -24});
    auto& button = view.add<engine::Button>(std::move(id), look, widgets.modeButtonPlace(side), [this, mode] {
        if (!context.globals.run.gameActive)
            return;
        context.audiomodule.levelclear();
        context.navigator.gotoScene(mode, longFade);
    });
    widgets.slideIn(button, side, 100ms);
    return button;
}

void KindOfGameScene::addDifficultyButton()
{
    constexpr Vec2 size{210, 113};
    const engine::ButtonLook look = widgets.woodenLook(size, texts.kindeasynormal, texts.kindeasynormalsize, {0, -15});
    auto& button = view.add<engine::Button>("easynormal", look, widgets.corner(Edge::right, size.x) + Vec2{0, 6},
                                            [this] { toggleDifficulty(); });
    easynormalTxt = button.add<engine::Text>(
        difficultyText(), widgets.lettering(texts.kindeasynormalNEsize, 160, Widgets::gold), Vec2{0, 14});
    widgets.slideIn(button, Edge::right, 400ms);
}

std::string_view KindOfGameScene::difficultyText() const
{
    if (basics.difficulty() == Difficulty::unknown)
        return {};
    return basics.difficulty() == Difficulty::easy ? texts.kindeasynormalE : texts.kindeasynormalN;
}

void KindOfGameScene::toggleDifficulty()
{
    context.audiomodule.clicksound();
    if (basics.difficulty() == Difficulty::unknown)
        return;
    const Difficulty other = basics.difficulty() == Difficulty::easy ? Difficulty::normal : Difficulty::easy;
    basics = context.saves.update<Basics>([&](Basics& table) { table.setDifficulty(other); });
    easynormalTxt->setText(difficultyText());
}

}  // namespace game
