/*
 * Builds the leaderboard screen in its constructor: a title, two wooden buttons described by Board
 * records, a footnote and the back button. addBoardButton turns a record into a button that slides
 * in from the record's side and, when pressed, plays a sound and then runs its show action.
 */
#include "game/scenes/leaderboards.h"

#include "game/modules/modulegpgs.h"

namespace game {

struct LeaderboardsScene::Board {
    const char* id;
    Edge side;
    std::string_view label;
    double labelSize;
    std::string_view caption;
    double captionSize;
    Widgets::Action show;
};

LeaderboardsScene::LeaderboardsScene(const SceneContext& context) : SceneModule(context)
{
    widgets.addTitle(texts.leadstitle);
    addBoardButton({"gamesurvivalLDRB", Edge::left, texts.leadersurvival, texts.leadersurvivalsize,
                    texts.leadsbesttimetxt, texts.leadsbesttimetxtsize,
                    [&context] { context.modulegpgs.showLeaderboard(); }});
    addBoardButton({"gamelevelsLDRB", Edge::right, texts.leaderlevels, texts.leaderlevelssize, texts.leadstoplevelstxt,
                    texts.leadstoplevelstxtsize, [&context] { context.modulegpgs.showLeaderboardhl(); }});
    widgets.addFootnote(texts.leaderasteriskText, texts.leaderasteriskTextsize);
    slideInBackButton();
}

void LeaderboardsScene::addBoardButton(const Board& board)
{
    const engine::ButtonLook look = widgets.woodenLook(Widgets::modeButtonSize, board.label, board.labelSize, {0, -50});
    // The handler keeps its own copy of the record, because the one passed in is a temporary that
    // is gone before a press can come. The copied labels are still views of text that they do not
    // own.
    auto& button = view.add<engine::Button>(board.id, look, widgets.modeButtonPlace(board.side), [this, board] {
        context.audiomodule.levelclear();
        board.show();
    });
    button.add<engine::Text>(board.caption, widgets.lettering(board.captionSize, 350, Widgets::gold), Vec2{0, 24});
    widgets.slideIn(button, board.side, 100ms);
}

}  // namespace game
