#include "game/scenes/achievements.h"

namespace game {

AchievementsScene::AchievementsScene(const SceneContext& context) : SceneModule(context)
{
    constexpr std::size_t rows = achievements.size() / 2;
    const Rect list = widgets.listPanel().grown(-12);
    widgets.addPanel(widgets.listPanel());
    widgets.addStripes(list, rows);
    widgets.addTitle(texts.achievestitle);

    const auto saved = context.saves.read<Achievements>();
    for (std::size_t index = 0; index < achievements.size(); ++index) {
        const Rect column = gridCell(list, 2, 1, index / rows);
        addEntry(gridCell(column, 1, rows, index % rows), texts.achievement.at(index),
                 saved.isEarned(achievements.at(index)));
    }
    slideInBackButton();
}

void AchievementsScene::addEntry(const Rect& cell, std::string_view text, bool isEarned)
{
    constexpr double indent = 60;
    auto& entry = view.add<engine::Group>(Vec2{cell.left, cell.centre().y});
    auto& star = entry.add<engine::Image>("assets/images/menu/star.png", Vec2{44, 44}, Vec2{indent / 2, 0});
    entry.add<engine::Text>(text, widgets.lettering(30, cell.size().x - indent - 6), Vec2{indent, 0}).anchor.x = 0;
    if (!isEarned) {
        entry.alpha = 0.5;
        star.tint = {0.3, 0.3, 0.45};
    }
}

}  // namespace game
