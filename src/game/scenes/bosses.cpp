/*
 * Builds a page of boss portraits with their win counts, and picks the footnote by whether the
 * goal is met.
 */
#include "game/scenes/bosses.h"

#include "game/data/numbers.h"

#include <algorithm>

namespace game {
namespace {

constexpr double winsToBeUltimate = 100;

}  // namespace

BossesScene::BossesScene(const SceneContext& context) : SceneModule(context)
{
    widgets.addPanel(widgets.body());
    widgets.addTitle(texts.bossestitle);

    const auto saved = context.saves.read<Achievements>();
    for (std::size_t index = 0; index < bosses.size(); ++index) {
        const BossInfo& info = bosses.at(index);
        widgets.addPortrait(index, info.portraitFile(), withNumber(texts.bosseswins, saved.wins(info.boss)), {});
    }

    // Each boss needs a hundred wins of its own: 99 over one and 500 over each of the others still
    // gives the ordinary footnote.
    if (std::ranges::all_of(bosses, [&](const BossInfo& info) { return saved.wins(info.boss) >= winsToBeUltimate; }))
        widgets.addFootnote(texts.bossesultimate2, texts.bossesultimatesize2);
    else
        widgets.addFootnote(texts.bossesultimate, texts.bossesultimatesize);
    slideInBackButton();
}

}  // namespace game
