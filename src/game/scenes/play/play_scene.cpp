/*
 * Builds the parts of a play and takes them through a run. The first touch calls startRun, which
 * starts controls, combat and spawner and a frame listener that moves the enemies. The hero's
 * death leads through gameOver and a fade to black to showContinueChoices, and from there a button
 * starts the second run or leaves for the menu. The parts share the run flags and limits in the
 * globals. Members are built in the header's order, and later ones take references to earlier
 * ones, so that order matters.
 */
#include "game/scenes/play/play_scene.h"

#include "game/classes/screen.h"
#include "game/modules/adverts.h"
#include "game/scenes/audio_switches.h"

namespace game {
namespace {

// Compared with deathCount after it has risen: the first death gives 1 < 2 and offers a continue,
// the second gives 2 < 2 and does not.
constexpr int livesPerVisit = 2;

}  // namespace

// The nodes are made from the bottom of the display to the top.
PlayScene::PlayScene(const SceneContext& context, const ModeRules& rules)
    : Scene(context.runtime.stage),
      context(context),
      visit(context.saves, context.audiomodule, rules.easy, rules.normal),
      world(view.add<World>(context.globals.edges)),
      player(view.add<engine::Group>().add<Player>(visit.hero, context.globals.edges.centre())),
      enemyGroup(view.add<engine::Group>()),
      pauseButton(addPauseButton()),
      hud(view.add<Hud>(context.globals.edges, visit)),
      rules(rules),
      run(context.globals.run),
      physics(context.runtime.graveyard),
      field{*enemyGroup, physics, *player},
      banner(overlay.add<AchievementBanner>(context.globals.edges, visit.langTexts)),
      runOverlay(overlay.add<RunOverlay>(context.globals.edges, visit, context.globals.offer, rules.handDelay,
                                         [this](RunOverlay::Choice choice) { onGameButton(choice); })),
      controls(context.runtime, context.globals, *player, overlay),
      scroll(context.runtime.timers, context.globals, *world, *enemyGroup, physics, visit.stat(Stat::runspeed),
             [this] { hud->hideStickHint(); }),
      spawner(context.runtime, context.globals, context.bestiary.*rules.factory, field, visit,
              [this] { return nextWavePause(); }),
      autoFire(context.runtime.stage, run, physics, *player, spawner, visit),
      rewards(context.saves, visit, *hud, *banner),
      combat(
          {field, visit, rewards, hud, runOverlay, context.audiomodule, context.globals.wave, context.runtime.random},
          {.onKill = [this] { onKill(); }, .onDeath = [this] { gameOver(); }})
{
    // These flags live in the globals and outlast the scene, so an earlier visit may have left
    // them set.
    run.gameActive = false;
    run.gameispaused = false;
    context.globals.limits = world->limits();
    context.bestiary.catalogue.load();
    physicsListener = context.runtime.physicsStep.listen([this] {
        if (!run.gameispaused)
            physics.step();
    });
    listenForStartTouch();
}

// The transparent shape catches a touch anywhere on the screen, but goes to the back of the view
// so that the pause button stays above it. It is removed on the first touch, so it cannot start a
// second run.
void PlayScene::listenForStartTouch()
{
    touchArea = view.add<engine::Shape>(context.screen.bounds(), engine::Paint{.fill = engine::transparent});
    touchArea->toBack();
    touchArea->onTouch = [this](const engine::Touch&) {
        touchArea.remove();
        startRun();
    };
}

// Runs inside the constructor's initialiser list, before the HUD, physics and overlay exist, so it
// may use only what is built earlier, such as view and context.
engine::Button& PlayScene::addPauseButton()
{
    const ScreenEdges& edges = context.globals.edges;
    const engine::ButtonLook look{.size = {120, 120}, .image = "assets/images/gui/button_pause.png"};
    return view.add<engine::Button>("backtomenufromgame", look, Vec2{edges.right - 80, edges.top + 80},
                                    [this] { onPauseButton(); });
}

void PlayScene::didShow()
{
    applyAudioSwitches(context.runtime.audio, visit.basics);
}

// Stops timers and input while the scene is still in sight. Dismissing the overlay also drops a
// fade to black under way, so showContinueChoices is not called in a scene that is leaving.
void PlayScene::willHide()
{
    spawner.stop();
    autoFire.stop();
    scroll.stop();
    stopControls();
    controls.showStick(false);
    banner.remove();
    runOverlay->dismiss();
}

void PlayScene::didHide()
{
    context.audiomodule.stopall();
}

// Serves both the first touch and the continue, so it has to undo what gameOver and
// showContinueChoices left behind: the killed hero, the stopped controls, the hidden weapon, the
// black cover and the frame listener that frameUpdate cancelled.
void PlayScene::startRun()
{
    gameState = GameState::game;
    run.gameActive = true;
    player->revive(physics);
    controls.start();
    controls.showStick(true);
    autoFire.reload();
    combat.start();
    // The spawner adds this time to its own first delay, so that no enemy comes while the cover is
    // still lifting.
    spawner.start(RunOverlay::coverFadeTime);
    frameListener = context.runtime.enterFrame.listen([this] { frameUpdate(); });
    runOverlay->uncover();
    visit.speak(LineKind::gamestarts);
}

void PlayScene::frameUpdate()
{
    // The limits shift with the world's position, which the scroll changes, so they are published
    // afresh before the enemies move.
    context.globals.limits = world->limits();
    const auto enemyTarget = player->isKilled ? std::nullopt : std::optional(player->position);
    for (const Handle<Zombie>& enemy : spawner.enemies())
        enemy->move(enemyTarget, context.runtime.random);
    // With the hero gone the enemies scatter, and keep that heading while the screen darkens.
    if (!enemyTarget)
        frameListener.cancel();
}

// Does at once what must not wait, and leaves the enemies and bullets on the screen until the
// cover is black. The death is counted before the fade, because showContinueChoices reads
// deathCount when the fade ends.
void PlayScene::gameOver()
{
    gameState = GameState::gameover;
    ++deathCount;
    visit.speak(LineKind::lose);
    player->kill();
    autoFire.hideWeapon();
    stopControls();
    spawner.stop();
    context.bestiary.fireballs.cleanUp();
    runOverlay->fadeToBlack([this] { showContinueChoices(); });
    rewards.countDeath();
    onGameOver();
}

// Runs once the cover is fully black, so enemies and bullets vanish unseen. Setting the state to
// menu keeps a later resume from spawning enemies behind the game-over screen.
void PlayScene::showContinueChoices()
{
    gameState = GameState::menu;
    spawner.removeEnemies();
    autoFire.removeBullets();
    runOverlay->showGameOverChoices(deathCount < livesPerVisit);
    controls.showStick(false);
    player->play("idle");
    player->pause();
}

void PlayScene::onGameButton(RunOverlay::Choice choice)
{
    // In a mode with this rule, a press does nothing until startRun has set gameActive, not even a
    // click sound.
    if (rules.buttonsNeedGameActive && !run.gameActive)
        return;
    context.audiomodule.clicksound();
    if (run.AEgameActive)
        return;

    switch (choice) {
    case RunOverlay::Choice::watchanad:
        context.adverts.showRewardVideo();
        break;
    case RunOverlay::Choice::watchedad:
        startRun();
        break;
    case RunOverlay::Choice::backtomenu:
        context.adverts.showInterstitial();
        context.navigator.gotoScene(SceneId::menu, longFade);
        break;
    case RunOverlay::Choice::continuethegame:
        // The pause must end first, since spawnEnemies returns at once while gameispaused is set.
        setPaused(false);
        // Without this check, a pause taken before the first touch or after a death would set the
        // chain of spawns going with no run to belong to.
        if (gameState == GameState::game)
            spawner.spawnEnemies();
        break;
    }
}

void PlayScene::onPauseButton()
{
    context.audiomodule.clicksound();
    if (!run.AEgameActive)
        setPaused(true);
}

// The parts are not told of a pause. The physics listener, the scroll and the spawner each read
// the flag when their own tick comes.
void PlayScene::setPaused(bool paused)
{
    run.gameispaused = paused;
    pauseButton->isVisible = !paused;
    runOverlay->showPause(paused);
}

void PlayScene::stopControls()
{
    controls.stop();
    controls.releaseKeys();
    // Nobody reads the stick now, and the world would scroll on by its last word.
    context.globals.stick.joystickActive = false;
}

}  // namespace game
