#include "game/scenes/heroes.h"

#include "engine/display/shape.h"

namespace game {

HeroesScene::HeroesScene(const SceneContext& context) : SceneModule(context)
{
    const Rect heroesbg = widgets.body();  // where the panel behind the grid stands
    widgets.addPanel(heroesbg);
    widgets.addTitle(texts.heroestitle);

    const engine::Paint outline{
        .fill = engine::transparent, .cornerRadius = 16, .stroke = Widgets::gold, .strokeWidth = 5};
    frame = view.add<engine::Shape>(Rect::around({edges.cx, edges.farBelow()}, {133, 133}), outline);
    for (std::size_t index = 0; index < heroes.size(); ++index) {
        const HeroInfo& info = heroes.at(index);
        const auto& portrait = widgets.addPortrait(index, info.portraitFile(), texts.heroNames.at(index),
                                                   [this, &info] { choose(info.hero); });
        places.push_back(portrait.position);
    }
    if (const std::optional<Hero> chosen = basics.chosenHero())
        moveFrameTo(*chosen);

    widgets.addCornerButton("powersscene", texts.menugameheropowers, texts.menugameheropowerssize,
                            [this] { sceneButtonListener(SceneId::powers); });
    slideInBackButton();
}

void HeroesScene::choose(Hero hero)
{
    context.audiomodule.clicksound();
    context.audiomodule.speak(LineKind::sayname, hero, basics.language());
    moveFrameTo(hero);
    basics = context.saves.update<Basics>([&](Basics& table) { table.setChosenHero(hero); });
}

void HeroesScene::moveFrameTo(Hero hero)
{
    frame->position = places.at(static_cast<std::size_t>(hero));
}

}  // namespace game
