#include "game/scenes/gamesurvivor.h"

#include "game/modules/modulegpgs.h"

namespace game {
namespace {

constexpr ModeRules survivalRules{.easy = {.xp = 1, .damage = 1},
                                  .normal = {.xp = 2, .damage = 2},
                                  .factory = &Bestiary::zombies,
                                  .handDelay = 200ms,
                                  .buttonsNeedGameActive = false};

}  // namespace

GameSurvivorScene::GameSurvivorScene(const SceneContext& context)
    : PlayScene(context, survivalRules),
      clockListener(context.runtime.enterFrame.listen([this] { countTimeFunction(); }))
{
    hud->setModeLabel(visit.langTexts.survivetext);
    hud->setCornerText(engine::clockText(runTime()));
}

Millis GameSurvivorScene::nextWavePause()
{
    const double waves = context.globals.wave.wavenumber;
    if (wavePause > 2000ms)
        wavePause -= 31 <= waves && waves <= 50 ? 0.05ms : 0.1ms;
    return wavePause;
}

void GameSurvivorScene::onGameOver()
{
    context.globals.run.gameActive = false;
    if (context.saves.read<Levels>().bestTime() >= runTime())
        return;
    context.saves.update<Levels>([&](Levels& table) { table.setBestTime(runTime()); });
    context.modulegpgs.submitHighscore(runTime());
}

void GameSurvivorScene::countTimeFunction()
{
    if (!context.globals.run.gameActive || context.globals.run.gameispaused)
        return;
    ++timePlayed;
    hud->setCornerText(engine::clockText(runTime()));
}

}  // namespace game
