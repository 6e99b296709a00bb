#include "game/scenes/gamelevels.h"

#include "game/data/numbers.h"
#include "game/modules/modulegpgs.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr ModeRules levelsRules{.easy = {.xp = 1, .damage = 2},
                                .normal = {.xp = 2, .damage = 1},
                                .factory = &Bestiary::zombiel,
                                .handDelay = 2000ms,
                                .buttonsNeedGameActive = true};

constexpr double firstKillTarget = 10;
constexpr double killTargetStep = 3;

}  // namespace

GameLevelsScene::GameLevelsScene(const SceneContext& context)
    : PlayScene(context, levelsRules), currentLevel(context.globals.wave.thelevelnumber)
{
    currentLevel = context.saves.read<Levels>().level(visit.hero);
    killTarget = firstKillTarget + (currentLevel == 1 ? 0 : killTargetStep * currentLevel);
    showProgress();
}

Millis GameLevelsScene::nextWavePause()
{
    constexpr Millis shortest = 2000ms;
    // Half a second less for every ten levels, down to level 41.
    const Millis band = 6000ms - 500ms * std::min(std::floor((currentLevel - 1) / 10), 4.0);
    const Millis haste = std::min<Millis>(0.1ms * context.globals.wave.wavenumber, 2000ms);
    if (wavePause > shortest)
        wavePause = std::max(band - haste, shortest);
    return wavePause;
}

void GameLevelsScene::onKill()
{
    if (++killCount == killTarget)
        completeLevel();
    showProgress();
}

void GameLevelsScene::completeLevel()
{
    const auto levels = context.saves.update<Levels>([&](Levels& table) { table.raiseLevel(visit.hero); });
    ++currentLevel;
    killCount = 0;
    // The targets add up, so a long visit asks more of a level than a fresh one does.
    killTarget += killTargetStep * currentLevel;
    context.globals.wave.wavenumber = 0;

    showVictory();
    context.audiomodule.levelclear();
    visit.speak(LineKind::levelcompleted);
    if (std::ranges::all_of(heroes, [&](const HeroInfo& other) { return levels.level(other.hero) <= currentLevel; }))
        context.modulegpgs.submitHighscoreln(currentLevel);
}

void GameLevelsScene::showProgress()
{
    hud->setModeLabel(withNumber(visit.langTexts.leveltext, currentLevel));
    hud->setCornerText(fmt::format("{} / {}", numberText(killCount), numberText(killTarget)));
    hud->fitCornerBox();
}

/// The lines lie on the ground under the hero's feet, and stay there when the hero walks on.
void GameLevelsScene::showVictory()
{
    const ScreenEdges& edges = context.globals.edges;
    victoryTexts.remove();
    victoryTexts = world->add<engine::Group>(edges.centre() - world->position);
    const auto addLine = [&](const std::string& line, double size) -> engine::Text& {
        return victoryTexts->add<engine::Text>(line, visit.textStyle(size, edges.contentWidth));
    };
    const auto placeUnder = [](const engine::Text& above, engine::Text& line) {
        line.position.y = above.position.y + above.size.y * 5 / 6;
    };

    const GeneralTexts& texts = visit.langTexts;
    auto& victory = addLine(std::string(texts.victorytext), 60);
    auto& completed = addLine(withNumber(texts.lvlcompletedtxt1, currentLevel - 1).append(texts.lvlcompletedtxt2), 40);
    auto& newLevel = addLine(withNumber(texts.lvlcompletedtxt3, currentLevel).append(texts.lvlcompletedtxt4), 40);
    victory.position.y = player->size.y / 8 + victory.size.y / 2;
    placeUnder(victory, completed);
    placeUnder(completed, newLevel);
    victoryTexts->animate({.alpha = 0, .time = 1000ms, .delay = 4000ms});
}

}  // namespace game
