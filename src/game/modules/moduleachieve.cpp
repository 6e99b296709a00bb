/*
 * Builds a hidden banner once and reuses it: `checkachieve` swaps the text, shows the group and
 * starts the timer that hides it again.
 */
#include "game/modules/moduleachieve.h"

#include "engine/display/shape.h"
#include "engine/display/stage.h"

namespace game {

AchievementBanner::AchievementBanner(engine::Stage& stage, const ScreenEdges& edges, const GeneralTexts& texts)
    : Group(stage), texts(texts)
{
    size = {edges.acw / 1.9, edges.ach / 8};
    position = {edges.cx + size.x / 8, edges.top + size.y / 2 + 10};
    isVisible = false;

    const engine::Paint paint{.fill = engine::black, .cornerRadius = 10, .stroke = engine::white, .strokeWidth = 3};
    add<engine::Shape>(box(), paint).alpha = 0.5;
    text =
        add<engine::Text>("", engine::TextStyle{.font = {engine::systemFont, 30}, .fitInto = box().grown(-14).size()});
}

void AchievementBanner::checkachieve(std::size_t index)
{
    // An index past the end throws here, before anything is shown.
    text->setText(texts.achievementc.at(index));
    isVisible = true;
    // The member holds just the latest timer, so a second announcement gets its own full two
    // seconds.
    hideTimer = stage.timers.after(2000ms, [this] { isVisible = false; });
}

}  // namespace game
