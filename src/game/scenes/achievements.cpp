/*
 * Builds the whole list in the constructor: one card per achievement, each with a star and a text.
 * The save is read once and decides only which entries are dimmed.
 */
#include "game/scenes/achievements.h"

namespace game {

AchievementsScene::AchievementsScene(const SceneContext& context) : SceneModule(context)
{
    const Rect achiesbg = widgets.body();  // where the panel behind the list stands
    const std::vector<Rect> cards = widgets.addList(achiesbg, achievements.size());
    widgets.addTitle(texts.achievestitle);

    const auto saved = context.saves.read<Achievements>();
    // One index picks the card, the text and the achievement, so the three must share one order.
    for (std::size_t index = 0; index < achievements.size(); ++index)
        addEntry(cards.at(index), texts.achievement.at(index), saved.isEarned(achievements.at(index)));
    slideInBackButton();
}

void AchievementsScene::addEntry(const Rect& card, std::string_view text, bool isEarned)
{
    constexpr double indent = 60;
    // Children are placed from the middle of the card's left edge: the star is centred at 30 and
    // the text starts at 60. A card 400 wide leaves 330 for the text.
    auto& entry = view.add<engine::Group>(Vec2{card.left, card.centre().y});
    auto& star = entry.add<engine::Image>("assets/images/menu/star.png", Vec2{44, 44}, Vec2{indent / 2, 0});
    entry.add<engine::Text>(text, widgets.lettering(30, card.size().x - indent - 10), Vec2{indent, 0}).anchor.x = 0;
    if (!isEarned) {
        entry.alpha = 0.5;
        star.tint = {0.45, 0.45, 0.6};
    }
}

}  // namespace game
